#pragma once
// A status bar of fixed panels. A panel's text stays until code replaces it:
// nothing times out or clears it (unlike Qt's temporary status messages).
#include <QFrame>

#include <string>
#include <string_view>
#include <vector>

class QLabel;

namespace vcl {

class StatusBar : public QFrame {
  Q_OBJECT

 public:
  // One panel per width in pixels; the last one also takes the room left.
  StatusBar(QWidget* parent, std::string_view name, const std::vector<int>& panelWidths);

  int PanelCount() const { return static_cast<int>(panels_.size()); }
  // A panel that does not exist is ignored ("" when read).
  std::string PanelText(int panel) const;
  void SetPanelText(int panel, std::string_view text);

 private:
  std::vector<QLabel*> panels_;
};

}  // namespace vcl
