#pragma once

#include <QDoubleValidator>

#include "VantrelExport.h"

namespace UW {

// A double validator for the library's line edits: standard notation in the
// C locale, group separators "," and " " of a grouped display let through.
// The step of valid values (minStep) defaults to one unit of the last
// decimal (0.01 for 2 decimals); a coarser step (a tick size) is set with
// setMinStep. A refusal is reported: sigInvalidate with the range (also for
// too many decimals or a character that is no part of a number), or
// sigInvalidMinStep when the value is in range but off the step.
class VANTREL_EXPORT CDoubleValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    CDoubleValidator(double minimum, double maximum, int decimals, QObject* parent = nullptr);
    ~CDoubleValidator() override;

    int precision() const { return decimals(); }
    // A step of 0 or below goes back to one unit of the last decimal.
    void setMinStep(double step);
    double minStep() const;

    State validate(QString& input, int& pos) const override;
    // Removes group separators and rounds away extra decimals.
    void fixup(QString& input) const override;

signals:
    void sigInvalidate(double minimum, double maximum) const;
    void sigInvalidMinStep(double step) const;

private:
    bool isStepMultiple(double value) const;

    double m_dMinStep;  // 0: one unit of the last decimal
};

} // namespace UW
