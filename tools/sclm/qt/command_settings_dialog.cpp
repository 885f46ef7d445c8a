#include "tools/sclm/qt/command_settings_dialog.h"

#include "tools/sclm/qt/qt_sjis.h"
#include "tools/sclm/qt/sjis_byte_validator.h"
#include "tools/sclm/qt/tool_font.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vex::sclm {
namespace {

// The label of each box, in the order of Command.
constexpr std::array<const char*, kCommandCount> kLabels{
    "文章表示(半角１文字)",
    "終了",
    "入力待ち+改ページ",
    "改行",
    "入力待ち",
    "入力待ち+改行",
    "画像読み込み",
    "画像表示",
    "画像消去",
    "ウェイト",
    "ウィンドウタイトル設定",
    "タイトルモード",
    "選択肢項目設定",
    "選択肢表示",
    "WAVE再生 ",
    "WAVE停止",
    "MIDI再生",
    "MIDI停止",
    "CDDA再生",
    "CDDA停止",
    "ラベル設定",
    "ラベルジャンプ",
    "スクリプト読み込み",
};

// The boxes stand in two columns of label and edit pairs.
constexpr int kRowsPerColumn = 12;

}  // namespace

CommandSettingsDialog::CommandSettingsDialog(const CommandKeywords& keywords, QWidget* parent)
    : QDialog(parent), keywords_(keywords) {
  setWindowTitle(QString::fromUtf8("コマンド設定"));
  setFont(toolFont());

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  for (std::size_t i = 0; i < kCommandCount; ++i) {
    const auto command = static_cast<Command>(i);
    const bool isQuote = command == Command::Quote;
    auto* edit = new QLineEdit(fromSjis(keywords_.keyword(command)));
    edit->setValidator(new SjisByteValidator(isQuote ? 1 : kKeywordCapacity, edit));
    auto* label = new QLabel(QString::fromUtf8(kLabels[i]));
    label->setBuddy(edit);
    const int row = static_cast<int>(i) % kRowsPerColumn;
    const int column = static_cast<int>(i) / kRowsPerColumn * 2;
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    edits_[i] = edit;
  }

  applyButton_ = new QPushButton(QString::fromUtf8("決定"));
  applyButton_->setDefault(true);
  cancelButton_ = new QPushButton(QString::fromUtf8("キャンセル"));
  connect(applyButton_, &QPushButton::clicked, this, [this] { apply(); });
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(applyButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

void CommandSettingsDialog::apply() {
  for (std::size_t i = 0; i < kCommandCount; ++i) {
    const auto command = static_cast<Command>(i);
    const QString text = edits_[i]->text();
    // A word from sclm2cmd.dat that Unicode cannot show is kept byte for
    // byte unless its box was changed.
    if (text == fromSjis(keywords_.keyword(command))) {
      continue;
    }
    // The validator lets through only texts that have a CP932 form.
    keywords_.setKeyword(command, toSjis(text).value_or(""));
  }
  accept();
}

}  // namespace vex::sclm
