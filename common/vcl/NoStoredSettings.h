#pragma once
// Neither program stores anything between runs. Qt's own file and colour
// dialogs would keep their history, last folder, view mode and custom
// colours in a settings file of the user's, and read it back.
namespace vcl {

// Points every settings file of the process where no file can be: nothing
// is read from or written to the user's home or the system's settings.
void StoreNoSettings();

}  // namespace vcl
