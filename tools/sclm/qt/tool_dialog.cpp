/*
 * Lays out the tool window and keeps its widgets and the ToolWindowModel in step. Typed text and
 * selection changes go into the model as they happen, so a button only has to call a model action.
 * Search, move and delete then rebuild the list widget from the model. The rebuild runs with the
 * list's signals blocked, so the two directions never feed each other.
 */
#include "tools/sclm/qt/tool_dialog.h"

#include "tools/sclm/qt/command_settings_dialog.h"
#include "tools/sclm/qt/qt_sjis.h"
#include "tools/sclm/qt/sjis_byte_validator.h"
#include "tools/sclm/qt/tool_font.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vex::sclm {
namespace {

// The longest name and extension the boxes take, in CP932 bytes.
constexpr std::size_t kMaxBoxText = 255;

// No button answers Enter: in the name boxes it must not move or convert.
QPushButton* button(const char* utf8Text) {
  auto* pushButton = new QPushButton(QString::fromUtf8(utf8Text));
  pushButton->setAutoDefault(false);
  return pushButton;
}

QLineEdit* sjisEdit(const std::string& text) {
  auto* edit = new QLineEdit(fromSjis(text));
  edit->setValidator(new SjisByteValidator(kMaxBoxText, edit));
  return edit;
}

}  // namespace

ToolDialog::ToolDialog(ToolWindowModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  const bool reduced = model_.variant() == ToolVariant::Razodize;
  setWindowTitle(QString::fromUtf8(reduced ? "vazirav＆udadizMini" : "vazirav＆udadizMini2"));
  setFont(toolFont());

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(createListArea());
  layout->addLayout(createNameArea());
  layout->addLayout(createButtonRow());
  // Connected only once the widgets exist and the boxes hold the model's text, so filling them
  // does not write back into the model.
  connectControls();
  refreshList();
}

QLayout* ToolDialog::createListArea() {
  fileList_ = new QListWidget;
  fileList_->setSelectionMode(allowsMultipleSelection(model_.variant()) ? QAbstractItemView::ExtendedSelection
                                                                        : QAbstractItemView::SingleSelection);
  fileList_->setMinimumSize(240, 200);
  upButton_ = button("↑");
  downButton_ = button("↓");
  deleteButton_ = button("削除(&D)");

  auto* side = new QVBoxLayout;
  side->addWidget(upButton_);
  side->addWidget(downButton_);
  side->addStretch();
  side->addWidget(deleteButton_);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QString::fromUtf8("変換するファイル")), 0, 0);
  grid->addWidget(fileList_, 1, 0);
  grid->addLayout(side, 1, 1);
  return grid;
}

QLayout* ToolDialog::createNameArea() {
  extensionEdit_ = sjisEdit(model_.extension());
  outputNameEdit_ = sjisEdit(model_.outputName());
  searchButton_ = button("検索(&S)");

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QString::fromUtf8("検索する拡張子")), 0, 0);
  grid->addWidget(extensionEdit_, 0, 1);
  grid->addWidget(searchButton_, 0, 2);
  grid->addWidget(new QLabel(QString::fromUtf8("連結後のファイル名")), 1, 0);
  grid->addWidget(outputNameEdit_, 1, 1);
  grid->addWidget(new QLabel(".asm"), 1, 2);
  return grid;
}

QLayout* ToolDialog::createButtonRow() {
  convertButton_ = button("変換(&C)");
  exitButton_ = button("終了(&X)");
  auto* row = new QHBoxLayout;
  row->addWidget(convertButton_);
  // Without the button the pointer stays nullptr, which connectControls tests before connecting
  // it.
  if (hasCommandSettings(model_.variant())) {
    commandSettingsButton_ = button("コマンド設定");
    row->addWidget(commandSettingsButton_);
  }
  row->addStretch();
  row->addWidget(exitButton_);
  return row;
}

void ToolDialog::connectControls() {
  // Both signals are needed: with extended selection the current row can move while the selection
  // stays the same, and the reverse.
  connect(fileList_, &QListWidget::itemSelectionChanged, this, [this] { takeSelectionFromList(); });
  connect(fileList_, &QListWidget::currentRowChanged, this, [this] { takeSelectionFromList(); });
  // Text that toSjis cannot convert reaches the model as an empty string, not as the last good
  // value.
  connect(extensionEdit_, &QLineEdit::textChanged, this,
          [this](const QString& text) { model_.setExtension(toSjis(text).value_or("")); });
  connect(outputNameEdit_, &QLineEdit::textChanged, this,
          [this](const QString& text) { model_.setOutputName(toSjis(text).value_or("")); });
  connect(searchButton_, &QPushButton::clicked, this, [this] { runAndRefresh(&ToolWindowModel::search); });
  connect(upButton_, &QPushButton::clicked, this, [this] { runAndRefresh(&ToolWindowModel::moveUp); });
  connect(downButton_, &QPushButton::clicked, this, [this] { runAndRefresh(&ToolWindowModel::moveDown); });
  connect(deleteButton_, &QPushButton::clicked, this, [this] { runAndRefresh(&ToolWindowModel::deleteItems); });
  connect(convertButton_, &QPushButton::clicked, this, [this] { model_.convert(); });
  connect(exitButton_, &QPushButton::clicked, this, &QDialog::accept);
  if (commandSettingsButton_) {
    connect(commandSettingsButton_, &QPushButton::clicked, this, [this] { openCommandSettings(); });
  }
}

void ToolDialog::runAndRefresh(void (ToolWindowModel::*action)()) {
  (model_.*action)();
  refreshList();
}

// The dialog works on the keywords it is given; the model takes the result only on acceptance, so
// cancelling changes nothing.
void ToolDialog::openCommandSettings() {
  CommandSettingsDialog dialog(model_.keywords(), this);
  if (dialog.exec() == QDialog::Accepted) {
    model_.setKeywords(dialog.keywords());
  }
}

// accept, reject and the window's close button all end here in QDialog. The flag keeps a second
// call from closing the model twice.
void ToolDialog::done(int result) {
  if (!closed_) {
    closed_ = true;
    model_.close();
  }
  QDialog::done(result);
}

// Rows and model indexes match because refreshList adds one row per name in order. A current row
// of 2 becomes index 2, and Qt's -1 for no row becomes nullopt.
void ToolDialog::takeSelectionFromList() {
  FileList& list = model_.fileList();
  for (int row = 0; row < fileList_->count(); ++row) {
    list.setSelected(static_cast<std::size_t>(row), fileList_->item(row)->isSelected());
  }
  const int current = fileList_->currentRow();
  list.setCurrent(current < 0 ? std::nullopt : std::optional<std::size_t>(current));
}

void ToolDialog::refreshList() {
  // Without the blocker, clear and setSelected would call takeSelectionFromList on a half-filled
  // list and overwrite the model's selection.
  const QSignalBlocker blocker(fileList_);
  const FileList& list = model_.fileList();
  fileList_->clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The constructor inserts the item into the list, which must happen before setSelected can
    // have an effect.
    auto* item = new QListWidgetItem(fromSjis(list.names()[i]), fileList_);
    item->setSelected(list.isSelected(i));
  }
  const int current = list.current() ? static_cast<int>(*list.current()) : -1;
  // NoUpdate moves the current row alone; a plain setCurrentRow would also change the selection
  // just restored.
  fileList_->setCurrentRow(current, QItemSelectionModel::NoUpdate);
}

}  // namespace vex::sclm
