#pragma once

#include <QString>
#include <QVector>

namespace Demo {

// One instrument as the gallery's pages show it.
struct Instrument
{
    QString code;    // six digits
    QString name;
    QString sector;
    double close;    // previous close
};

// The one instrument list every page draws from: well-known names first,
// then generated ones with six-digit codes and names of their own; the same
// list on every run.
const QVector<Instrument>& instruments();

// Instrument i of the list, i taken modulo its size.
const Instrument& instrument(int i);

// The first of the list with that code; null when none has it.
const Instrument* instrumentByCode(const QString& code);

} // namespace Demo
