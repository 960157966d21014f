/*
 * Builds one sunken label per given width, in a row. Every panel but the last gets exactly its
 * width. The last gets its width as a minimum and stretches. Texts are read and written by panel
 * index, and indices outside the panels are ignored.
 */
#include "common/vcl/StatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

#include "common/vcl/Naming.h"
#include "common/vcl/Strings.h"

namespace vcl {

StatusBar::StatusBar(QWidget* parent, std::string_view name, const std::vector<int>& panelWidths)
    : QFrame(parent) {
  SetName(this, name);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(2);
  for (std::size_t i = 0; i < panelWidths.size(); ++i) {
    auto* panel = new QLabel(this);
    // Panels are named after the bar: "<bar name>.Panel0", ".Panel1" and so on.
    panel->setObjectName(QString("%1.Panel%2").arg(objectName()).arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Plain text format, so text that looks like markup shows exactly as given.
    panel->setTextFormat(Qt::PlainText);
    const bool last = i + 1 == panelWidths.size();
    if (last) {
      panel->setMinimumWidth(panelWidths[i]);
    } else {
      panel->setFixedWidth(panelWidths[i]);
    }
    // Long texts are cut at the panel's edge instead of widening the bar.
    panel->setSizePolicy(last ? QSizePolicy::Ignored : QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Only the last panel has stretch 1, so it takes all the room left over.
    layout->addWidget(panel, last ? 1 : 0);
    panels_.push_back(panel);
  }
}

std::string StatusBar::PanelText(int panel) const {
  if (panel < 0 || panel >= PanelCount()) return "";
  return FromQt(panels_[static_cast<std::size_t>(panel)]->text());
}

void StatusBar::SetPanelText(int panel, std::string_view text) {
  if (panel < 0 || panel >= PanelCount()) return;
  panels_[static_cast<std::size_t>(panel)]->setText(ToQt(text));
}

}  // namespace vcl
