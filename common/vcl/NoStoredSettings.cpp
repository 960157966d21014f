#include "common/vcl/NoStoredSettings.h"

#include <QSettings>

namespace vcl {

void StoreNoSettings() {
  // A name below a device file is no folder, for root too, so the settings
  // file can neither be made nor opened there.
  const QString nowhere = "/dev/null";
  for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    for (const auto scope : {QSettings::UserScope, QSettings::SystemScope}) {
      QSettings::setPath(format, scope, nowhere);
    }
  }
}

}  // namespace vcl
