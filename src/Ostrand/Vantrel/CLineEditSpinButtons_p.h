#pragma once

#include <QRect>

#include "VantrelExport.h"

class QObject;
class QTimer;
class QWidget;

namespace UW {

class CLineEditButton;

// The "+" and "-" buttons that step a line edit's value: the step they
// apply, where they sit and how a held button repeats. The arithmetic and
// the placement need no widget; the line edit owns the buttons and the
// repeat timer made here and routes their events.
class VANTREL_EXPORT CLineEditSpinButtons
{
public:
    static constexpr int kPlusId = 100;               // the event id of "+"
    static constexpr int kMinusId = 101;              // the event id of "-"
    static constexpr int kRepeatDelayMSec = 500;      // from the press to the first repeat
    static constexpr int kRepeatIntervalMSec = 80;    // between the repeats after it
    static constexpr int kButtonMaxSize = 18;

    // Whether an event id is the one of "+" or "-".
    static bool isButtonId(int id) { return id == kPlusId || id == kMinusId; }

    // --- the step ---
    // A step or a current value truncated toward zero into the int range
    // (NaN is 0): a huge step or a number typed beyond the range never
    // overflows.
    static long long truncatedInt(double value);
    // current (in the int range) one step up (plus) or down, the step
    // truncated; the result saturates at INT_MIN and one below INT_MAX,
    // since INT_MAX is the no-value mark and shows as an empty field.
    static int steppedInt(long long current, double step, bool plus);
    static double steppedDouble(double current, double step, bool plus);
    // The step of a click: the host's answer when it changed the step it was
    // asked with, otherwise the setting as it stands after the question.
    static double appliedStep(double asked, double answer, double setting);

    // --- placement ---
    struct Placement
    {
        QRect plus;
        QRect minus;
        int width;  // what the two take from the right end, the gap included
    };
    // The two square buttons side by side ending at x `right` ("+" right of
    // "-", one pixel apart), centred in a field `height` high and at most
    // kButtonMaxSize large.
    static Placement place(int right, int height);

    // --- the widgets ---
    // A hidden, unfocusable "+" (plus) or "-" button on the parent.
    static CLineEditButton* createButton(bool plus, QWidget* parent);
    // The timer of a held button, at the first repeat's delay, not started.
    static QTimer* createRepeatTimer(QObject* parent);
};

} // namespace UW
