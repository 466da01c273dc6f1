/*
 * Builds the number writer from the default locale's decimal separator, in UTF-8.
 */
#include "language/user_numbers.h"

#include <QLocale>

namespace trajectoire {

NumberText UserNumberText() { return NumberText(QLocale().decimalPoint().toStdString()); }

}  // namespace trajectoire
