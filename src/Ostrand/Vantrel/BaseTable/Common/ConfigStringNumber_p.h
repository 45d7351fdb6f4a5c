#pragma once

class QString;

namespace UW {

// Reads one number field of a stored configuration string. The writers put
// plain ASCII digits after an optional "-", so only that is read back: a
// blank, "+" or another minus sign (which QString::toInt would take) makes
// the field malformed, and so does a value out of the int range. value is
// changed only on success.
bool readConfigInt(const QString& text, int& value);

} // namespace UW
