#include "simulator/ui/LeafEditorLaunch.h"

#include <QDir>
#include <QProcess>

#include <filesystem>

#include "common/vcl/Strings.h"

std::string LeafEditorPath(const std::string& programFolder) {
  return (std::filesystem::path(programFolder) / "Folimar").string();
}

bool StartLeafEditor(const std::string& programFolder) {
  // A name without a folder would be looked up on the search path.
  if (!std::filesystem::path(programFolder).is_absolute()) return false;
  return QProcess::startDetached(vcl::PathToQt(LeafEditorPath(programFolder)), {}, QDir::currentPath());
}
