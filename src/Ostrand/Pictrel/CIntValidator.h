#pragma once

#include <QIntValidator>

#include "VantrelExport.h"

namespace UW {

// An int validator for the library's line edits. It reads digits in the
// C locale and lets the group separators "," and " " of a grouped display
// through, so the text a line edit shows under digit grouping validates as
// the plain number. When it refuses an input it says why: sigInvalidate
// with the allowed range, or sigInvalidMinStep when the value is in range
// but not a multiple of the step set by setMinStep.
class VANTREL_EXPORT CIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    CIntValidator(int minimum, int maximum, QObject* parent = nullptr);
    ~CIntValidator() override;

    // 0 or 1 (the default) accepts every int of the range.
    void setMinStep(int step) { m_nMinStep = step; }
    int minStep() const { return m_nMinStep; }

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    void sigInvalidate(int minimum, int maximum) const;
    void sigInvalidMinStep(int step) const;

private:
    bool isStepMultiple(long long value) const;

    int m_nMinStep;
};

} // namespace UW
