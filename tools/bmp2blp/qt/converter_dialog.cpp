/*
 * Builds a fixed-size dialog and connects its buttons to the model. A click reads the selected
 * row, runs a model command and refills the list widget from the model's names, so the widget is
 * only a copy and the model holds the order. The font must be set first, because the base units
 * are measured from it and all positions are scaled by those units.
 */
#include "tools/bmp2blp/qt/converter_dialog.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace vex::bmp2blp {

namespace {

constexpr int buttonX = 7;
constexpr int buttonWidth = 54;
constexpr int buttonHeight = 11;

// The Windows dialog font "ＭＳ Ｐゴシック" 9 pt; IPA P Gothic has its metrics.
QFont dialogFont() {
  QFont font(QStringLiteral("IPAPGothic"), 9);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

ConverterDialog::ConverterDialog(ConverterModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setWindowTitle(QString::fromUtf8("bitmap→bitlap(ZORirODO)"));
  setFont(dialogFont());
  const QFontMetrics metrics(font());
  // Dialog base units as Windows takes them from the font.
  const int alphabetWidth =
      metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Averages the 52 letter widths with rounding: a width of 312 gives (12 + 1) / 2 = 6. place()
  // needs both base units, which are 0 until here.
  baseX_ = (alphabetWidth / 26 + 1) / 2;
  baseY_ = metrics.height();
  setFixedSize(139 * baseX_ / 4, 149 * baseY_ / 8);

  auto* caption = new QLabel(QString::fromUtf8("変換するファイル"), this);
  place(caption, 70, 7, 56, 11);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("fileList"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  place(list_, 67, 21, 66, 120);

  connect(addButton("検索(&S)", "searchButton", buttonX, 20), &QPushButton::clicked, this, [this] {
    model_.search();
    showNames(std::nullopt);
  });
  connect(addButton("変換(&C)", "convertButton", buttonX, 41), &QPushButton::clicked, this, [this] {
    // Read before the refill, which clears the selection. Converting does not alter the list, so
    // the same row can be selected again.
    const auto selected = selection();
    model_.convert();
    showNames(selected);
  });
  connect(addButton("削除(&D)", "deleteButton", buttonX, 61), &QPushButton::clicked, this, [this] {
    model_.remove(selection());
    showNames(std::nullopt);
  });
  connect(addButton("↑", "upButton", buttonX, 79), &QPushButton::clicked, this,
          [this] { showNames(model_.moveUp(selection())); });
  connect(addButton("↓", "downButton", buttonX, 97), &QPushButton::clicked, this,
          [this] { showNames(model_.moveDown(selection())); });
  connect(addButton("終了(&X)", "exitButton", buttonX, 116), &QPushButton::clicked, this, &QDialog::reject);
  showNames(std::nullopt);
}

QPushButton* ConverterDialog::addButton(const char* text, const char* objectName, int x, int y) {
  auto* button = new QPushButton(QString::fromUtf8(text), this);
  button->setObjectName(QString::fromLatin1(objectName));
  // Push buttons in a QDialog are auto-default otherwise, and Enter could then press one of them.
  button->setAutoDefault(false);
  place(button, x, y, buttonWidth, buttonHeight);
  return button;
}

void ConverterDialog::place(QWidget* widget, int x, int y, int width, int height) {
  // Multiplying before dividing keeps the fraction: with a base of 6, x = 7 gives 42 / 4 = 10,
  // while 6 / 4 first would give 7.
  widget->setGeometry(x * baseX_ / 4, y * baseY_ / 8, width * baseX_ / 4, height * baseY_ / 8);
}

std::optional<std::size_t> ConverterDialog::selection() const {
  const int row = list_->currentRow();
  // Qt keeps the current row apart from the selection, so a row can be current without being
  // selected.
  if (row < 0 || list_->selectedItems().isEmpty()) return std::nullopt;
  return std::size_t(row);
}

void ConverterDialog::showNames(std::optional<std::size_t> selected) {
  list_->clear();
  for (const std::filesystem::path& name : model_.names()) list_->addItem(QString::fromStdString(name.string()));
  if (selected) list_->setCurrentRow(int(*selected));
}

}  // namespace vex::bmp2blp
