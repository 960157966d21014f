#pragma once
// The locale's number symbols, read once at start and passed explicitly, so
// that nothing depends on the C locale (which Qt may change).
#include <string>

struct FormatSettings {
  char DecimalSeparator = '.';
  std::string ThousandSeparator = ",";  // may be empty or several bytes

  // Reads the process's locale (LC_NUMERIC, then LANG) once.
  static FormatSettings FromSystemLocale();
};
