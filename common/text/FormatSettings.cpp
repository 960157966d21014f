// The locale's number symbols, from a private locale object so that the
// process's C locale is neither read nor changed.
#include "common/text/FormatSettings.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

FormatSettings FormatSettings::FromSystemLocale() {
  FormatSettings fs;
  // "" takes LC_ALL, then LC_NUMERIC, then LANG from the environment.
  locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return fs;
  const char* radix = nl_langinfo_l(RADIXCHAR, loc);
  const char* group = nl_langinfo_l(THOUSEP, loc);
  // A separator of several bytes cannot be one char: keep the point then.
  if (radix != nullptr && std::strlen(radix) == 1) fs.DecimalSeparator = radix[0];
  if (group != nullptr) fs.ThousandSeparator = group;
  freelocale(loc);
  return fs;
}
