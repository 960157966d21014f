#pragma once
// Which captions a window shows cut: the text of every visible label, push
// button, check box and radio button against the room its control leaves it,
// that is its width (as far as its parent shows it) less the style's check
// or radio indicator and spacing, or the push button's margin and frame; and
// its height against a line of text, or what the style draws beside an
// indicator.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <string>
#include <vector>

namespace captions {

// Width the control's style takes from it besides the text; -1 for a
// control that shows no caption of this kind.
inline int StyleTakes(const QWidget& w) {
  const QStyle& style = *w.style();
  auto metric = [&](QStyle::PixelMetric m) { return style.pixelMetric(m, nullptr, &w); };
  if (const auto* label = qobject_cast<const QLabel*>(&w)) {
    if (label->wordWrap() || label->text().isEmpty()) return -1;
    return w.width() - label->contentsRect().width() + 2 * label->margin() + std::max(0, label->indent());
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
    if (button->text().isEmpty()) return -1;
    if (qobject_cast<const QCheckBox*>(&w) != nullptr)
      return metric(QStyle::PM_IndicatorWidth) + metric(QStyle::PM_CheckBoxLabelSpacing);
    if (qobject_cast<const QRadioButton*>(&w) != nullptr)
      return metric(QStyle::PM_ExclusiveIndicatorWidth) + metric(QStyle::PM_RadioButtonLabelSpacing);
    if (qobject_cast<const QPushButton*>(&w) != nullptr) {
      const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
      return metric(QStyle::PM_ButtonMargin) + 2 * metric(QStyle::PM_DefaultFrameWidth) + icon;
    }
  }
  return -1;
}

inline QString TextOf(const QWidget& w) {
  if (const auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
  return static_cast<const QAbstractButton&>(w).text();
}

// "Name "caption": needs N pixels, has M" (or "pixels high") for every
// control under `window` that is visible there and too small for its text.
inline std::vector<std::string> CutCaptions(const QWidget& window) {
  std::vector<std::string> cut;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window)) continue;
    const int takes = StyleTakes(*w);
    if (takes < 0) continue;
    const QString text = TextOf(*w);
    const QFontMetrics metrics(w->font());
    const int needs = metrics.horizontalAdvance(text);
    // What the parent hides of a control is no room for its text either
    // (every child found under a window has a parent widget).
    const QWidget& parent = *w->parentWidget();
    const int shown = std::min(w->width(), parent.width() - w->x());
    const int has = shown - takes;
    // And the height of a text line, descenders included, or of what the
    // style draws for an indicator beside it.
    const bool indicator = qobject_cast<const QCheckBox*>(w) != nullptr || qobject_cast<const QRadioButton*>(w) != nullptr;
    const int tall = indicator ? w->sizeHint().height() : metrics.height();
    const int shownHeight = std::min(w->height(), parent.height() - w->y());
    const QString name = w->objectName().isEmpty()
                             ? QString(w->metaObject()->className()) + " in " + parent.objectName()
                             : w->objectName();
    const std::string caption = name.toStdString() + " \"" + text.toStdString() + "\": needs ";
    if (needs > has) cut.push_back(caption + std::to_string(needs) + " pixels, has " + std::to_string(has));
    if (tall > shownHeight)
      cut.push_back(caption + std::to_string(tall) + " pixels high, has " + std::to_string(shownHeight));
  }
  return cut;
}

}  // namespace captions
