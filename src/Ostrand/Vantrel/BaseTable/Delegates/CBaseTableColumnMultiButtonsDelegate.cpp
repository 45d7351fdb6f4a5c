/*
 * Lays out, draws and hit-tests several small buttons inside one table cell, keeping a list of
 * button records per row key. Painting stores each button's rectangle in its record, and the mouse
 * handlers test the pointer against those rectangles, so a button can't be hit before it has been
 * painted. Hover and press are each tracked as a row key plus a button id, next to the state held
 * in the button itself, and both must agree for a hover to end or a click to be sent. Changes to
 * rows or states ask the column for a repaint through update().
 */
#include "CBaseTableColumnMultiButtonsDelegate.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "CNStateJiuGongImage.h"
#include "CSimpleText.h"
#include "DelegatePainting_p.h"
#include "EventTypes.h"
#include "SmallButtonImages_p.h"

namespace UW {

namespace {

// The mouse handlers touch only such buttons, so a hidden or disabled one can't be hovered,
// pressed or clicked.
bool isLive(const CBaseTableColumnMultiButtonsDelegate::ButtonStatus& b)
{
    return b.m_bVisible && b.m_bEnabled;
}

} // namespace

CBaseTableColumnMultiButtonsDelegate::CBaseTableColumnMultiButtonsDelegate(int columnID, CEventDeliverer* parent)
    : CBaseTableColumnWidgetDelegate(columnID, parent)
    , m_images(SmallButtonImages::make())
{
}

CBaseTableColumnMultiButtonsDelegate::~CBaseTableColumnMultiButtonsDelegate() = default;

template <class F>
void CBaseTableColumnMultiButtonsDelegate::changeRow(const QString& key, F f)
{
    // f gets the row, created empty for a new key, and returns whether it changed anything. A
    // setter that only creates the empty row returns false and so causes no repaint.
    if (m_status.update(key, f))
        update();
}

void CBaseTableColumnMultiButtonsDelegate::setItemButtons(const QString& key, const QVector<ButtonData>& buttons)
{
    changeRow(key, [&](Buttons& row) {
        bool changed = false;
        if (row.size() != buttons.size()) {
            // The fresh records have empty rectangles, so the new buttons take no mouse input
            // until the next paint.
            row = Buttons(buttons.size());
            changed = true;
        }
        // Buttons are matched by position, not by id. If the row holds ids 1 and 2 with 2
        // disabled, passing ids 3 and 4 leaves 4 disabled.
        for (int i = 0; i < buttons.size(); ++i) {
            ButtonStatus& b = row[i];
            const ButtonData& d = buttons[i];
            if (b.m_nID != d.m_nID) {
                b.m_nID = d.m_nID;
                changed = true;
            }
            if (b.m_qsText != d.m_qsText) {
                b.m_qsText = d.m_qsText;
                changed = true;
            }
            if (b.m_eType != d.m_eType) {
                b.m_eType = d.m_eType;
                changed = true;
            }
        }
        return changed;
    });
}

void CBaseTableColumnMultiButtonsDelegate::setItemButtonEnabled(const QString& key, int id, bool enabled)
{
    changeRow(key, [&](Buttons& row) {
        bool changed = false;
        for (ButtonStatus& b : row) {
            if (b.m_nID == id && b.m_bEnabled != enabled) {
                b.m_bEnabled = enabled;
                // Disabling a button while it is held down takes away BS_PRESSED, so the later
                // release finds no pressed button and sends no click. Repeating the current value
                // is filtered out above and leaves a hover or press alone.
                b.m_eState = enabled ? BS_NORMAL : BS_DISABLED;
                changed = true;
            }
        }
        return changed;
    });
}

void CBaseTableColumnMultiButtonsDelegate::setItemButtonVisible(const QString& key, int id, bool visible)
{
    changeRow(key, [&](Buttons& row) {
        bool changed = false;
        for (ButtonStatus& b : row) {
            if (b.m_nID == id && b.m_bVisible != visible) {
                b.m_bVisible = visible;
                changed = true;
            }
        }
        return changed;
    });
}

void CBaseTableColumnMultiButtonsDelegate::setItemButtonText(const QString& key, int id, QString text)
{
    changeRow(key, [&](Buttons& row) {
        for (ButtonStatus& b : row) {
            // Changes one button per call, the first with this id whose text differs, while the
            // enabled and visible setters change every button with the id.
            if (b.m_nID == id && b.m_qsText != text) {
                b.m_qsText = text;
                return true;
            }
        }
        return false;
    });
}

void CBaseTableColumnMultiButtonsDelegate::setItemButtonType(const QString& key, int id, ENormalButtonType type)
{
    changeRow(key, [&](Buttons& row) {
        for (ButtonStatus& b : row) {
            if (b.m_nID == id && b.m_eType != type) {
                b.m_eType = type;
                return true;
            }
        }
        return false;
    });
}

void CBaseTableColumnMultiButtonsDelegate::setItemVisible(const QString& key, bool visible)
{
    changeRow(key, [&](Buttons& row) {
        bool changed = false;
        // Visibility is stored per button, so hiding an empty row has no lasting effect: buttons
        // added later start visible.
        for (ButtonStatus& b : row) {
            if (b.m_bVisible != visible) {
                b.m_bVisible = visible;
                changed = true;
            }
        }
        return changed;
    });
}

void CBaseTableColumnMultiButtonsDelegate::setItemColor(const QString&, QString colorKey)
{
    // No repaint is requested, so the colour appears with the next paint. An empty colour key
    // brings back the default.
    m_qsTextColorKey = std::move(colorKey);
}

QString CBaseTableColumnMultiButtonsDelegate::getText(const QString& key, int id) const
{
    return m_status.read(key, [id](const Buttons* row) {
        if (row)
            for (const ButtonStatus& b : *row)
                if (b.m_nID == id)
                    return b.m_qsText;
        return QString();
    });
}

bool CBaseTableColumnMultiButtonsDelegate::getIsItemButtonEnabled(const QString& key, int id) const
{
    return m_status.read(key, [id](const Buttons* row) {
        if (row)
            for (const ButtonStatus& b : *row)
                if (b.m_nID == id)
                    return b.m_bEnabled;
        return false;
    });
}

CBaseTableColumnMultiButtonsDelegate::Buttons CBaseTableColumnMultiButtonsDelegate::itemButtons(const QString& key) const
{
    return m_status.value(key);
}

void CBaseTableColumnMultiButtonsDelegate::forgetKey(const QString& key)
{
    // With a stale hovered key, moves over a row added again under the same key would take the
    // "same row" path in handleMouseMove, which never starts a hover.
    if (m_qsHoveredKey == key) {
        m_qsHoveredKey.clear();
        m_nHoveredID = kNoButton;
    }
    if (m_qsPressedKey == key) {
        m_qsPressedKey.clear();
        m_nPressedID = kNoButton;
    }
}

void CBaseTableColumnMultiButtonsDelegate::removeKey(const QString& key)
{
    m_status.remove(key);
    forgetKey(key);
}

void CBaseTableColumnMultiButtonsDelegate::clear()
{
    m_status.clear();
    m_qsHoveredKey.clear();
    m_nHoveredID = kNoButton;
    m_qsPressedKey.clear();
    m_nPressedID = kNoButton;
    update();
}

int CBaseTableColumnMultiButtonsDelegate::buttonWidth(const ButtonStatus& button) const
{
    const CNStateJiuGongImage* image = getImageByStatus(button);
    // Multiplies before halving to lose less to integer division: an image 15 wide with 3
    // characters gives 45 / 2 = 22. An empty text gives width 0, yet measure still counts the
    // button, so it still gets a gap.
    return image ? image->width() * button.m_qsText.size() / 2 : 0;
}

void CBaseTableColumnMultiButtonsDelegate::measure(const Buttons& buttons, int& total, int& count) const
{
    // The total leaves out the gaps, because callers differ in how many they add. Widths 30 and 40
    // give total 70 and count 2: handlePaint makes that 75 with one gap, getAdjustedWidth 85 with
    // three.
    total = 0;
    count = 0;
    for (const ButtonStatus& b : buttons) {
        if (!getImageByStatus(b))
            continue;
        total += buttonWidth(b);
        ++count;
    }
}

QSize CBaseTableColumnMultiButtonsDelegate::minimumSizeHint()
{
    const Buttons first = m_status.readAll([](const CDelegateKeyStateT<Buttons>::Map& map) {
        return map.isEmpty() ? Buttons() : map.first();
    });
    int total = 0;
    int count = 0;
    measure(first, total, count);
    // A first row without buttons would give -5.
    return QSize(std::max(0, total + kGap * (count - 1)), 0);
}

int CBaseTableColumnMultiButtonsDelegate::getAdjustedWidth() const
{
    const auto rows = m_status.values();
    int widest = 0;
    for (const Buttons& row : rows) {
        int total = 0;
        int count = 0;
        measure(row, total, count);
        // A row without drawable buttons still yields one gap, 5; only a table without rows yields
        // 0.
        widest = std::max(widest, total + kGap * (count + 1));
    }
    return widest;
}

QString CBaseTableColumnMultiButtonsDelegate::getText(const QString&)
{
    return QString();
}

const CNStateJiuGongImage* CBaseTableColumnMultiButtonsDelegate::getImageByStatus(const ButtonStatus& status) const
{
    return SmallButtonImages::forButton(m_images, status.m_bVisible, status.m_eType);
}

int CBaseTableColumnMultiButtonsDelegate::getImageIndex(EButtonState state)
{
    return SmallButtonImages::stateIndex(state);
}

void CBaseTableColumnMultiButtonsDelegate::update()
{
    // The column id goes first and the row key is empty, so the request names the column and no
    // single row.
    deliverEvent(EVT_DELEGATE_UPDATE, m_nColumnID, 0, QString(), nullptr);
}

void CBaseTableColumnMultiButtonsDelegate::handlePaint(const QString& key, QRect cell, QPainter* painter, bool)
{
    if (!painter)
        return;
    // Drawing works on a copy of the row, and only the rectangles are written back at the end. A
    // key without a record draws nothing and gets no record.
    Buttons row;
    if (!m_status.read(key, [&](const Buttons* r) { return r ? (row = *r, true) : false; }))
        return;
    int total = 0;
    int count = 0;
    measure(row, total, count);
    const int rowWidth = total + kGap * (count - 1);
    // Centres the row: a cell at x 100, 200 wide, with a row of 75 starts at 100 + 125 / 2 = 162,
    // and after a button 30 wide the next starts at 197. A row wider than the cell sticks out on
    // both sides.
    int x = cell.x() + (cell.width() - rowWidth) / 2;
    const QString colorKey =
        m_qsTextColorKey.isEmpty() ? QStringLiteral("clr_text_highlight_default") : m_qsTextColorKey;
    for (ButtonStatus& b : row) {
        const CNStateJiuGongImage* image = getImageByStatus(b);
        if (!image) {
            b.m_rect = QRect();  // not drawn, so not hit either
            continue;
        }
        const int width = buttonWidth(b);
        b.m_rect = QRect(x, cell.y() + (cell.height() - image->height()) / 2, width, image->height());
        image->drawImage(painter, getImageIndex(b.m_eState), b.m_rect);
        CSimpleText(b.m_qsText, colorKey, QStringLiteral("fnt_btn_default"))
            .drawText(painter, b.m_rect, kCentredTextFlags, false, false);
        x += width + kGap;
    }
    m_status.modify(key, [&](Buttons* r) {
        // The size check keeps the indexes valid if the stored row no longer has as many buttons
        // as the copy.
        if (r && r->size() == row.size())
            for (int i = 0; i < row.size(); ++i)
                (*r)[i].m_rect = row[i].m_rect;
        return true;
    });
    m_nMaxWidth = std::max(m_nMaxWidth, rowWidth);
}

void CBaseTableColumnMultiButtonsDelegate::handleMouseMove(const QString& key, QRect, QMouseEvent* event)
{
    if (!event || !m_status.contains(key))
        return;
    const QPoint pos = event->pos();
    // While the pointer stays in the hovered row, this branch only checks whether it has left the
    // hovered button.
    if (!m_qsHoveredKey.isEmpty() && key == m_qsHoveredKey) {
        const bool left = m_status.modify(key, [&](Buttons* row) {
            if (row)
                for (ButtonStatus& b : *row)
                    if (isLive(b) && b.m_eState == BS_HOVER && b.m_nID == m_nHoveredID) {
                        if (b.m_rect.contains(pos))
                            return false;
                        b.m_eState = BS_NORMAL;
                        return true;
                    }
            return false;
        });
        // Clearing the key lets the next move look for a new button, so going straight from one
        // button to its neighbour takes two moves: the first ends the old hover, the second starts
        // the new one.
        if (left) {
            m_qsHoveredKey.clear();
            m_nHoveredID = kNoButton;
        }
        update();
        return;
    }
    bool reset = false;
    if (!m_qsHoveredKey.isEmpty()) {
        // The pointer is now in another row, so the old row's button is set back first; reset
        // makes sure this is repainted even if no new button is entered.
        reset = m_status.modify(m_qsHoveredKey, [&](Buttons* row) {
            bool any = false;
            if (row)
                for (ButtonStatus& b : *row)
                    if (isLive(b) && b.m_eState == BS_HOVER && b.m_nID == m_nHoveredID) {
                        b.m_eState = BS_NORMAL;
                        any = true;
                    }
            return any;
        });
    }
    m_qsHoveredKey.clear();
    m_nHoveredID = kNoButton;
    const int entered = m_status.modify(key, [&](Buttons* row) {
        if (row)
            for (ButtonStatus& b : *row)
                if (isLive(b) && b.m_eState == BS_NORMAL && b.m_rect.contains(pos)) {
                    // Only a button in the normal state gets here, so a held button keeps its
                    // pressed look while the pointer moves over it.
                    b.m_eState = BS_HOVER;
                    return b.m_nID;
                }
        // kNoButton marks a miss, so a button with that value as its id could never be tracked as
        // hovered.
        return int(kNoButton);
    });
    if (entered != kNoButton) {
        m_qsHoveredKey = key;
        m_nHoveredID = entered;
        update();
    } else if (reset) {
        update();
    }
}

void CBaseTableColumnMultiButtonsDelegate::handlePress(const QString& key, QRect, QMouseEvent* event)
{
    if (!event)
        return;
    const QPoint pos = event->pos();
    // The lambda returns 0 on a miss, which may also be a real button id, so this flag decides
    // instead.
    bool found = false;
    const int id = m_status.modify(key, [&](Buttons* row) {
        if (row)
            for (ButtonStatus& b : *row)
                if (isLive(b) && b.m_rect.contains(pos) && b.m_eState < BS_DISABLED) {
                    // The "<" test above relies on BS_DISABLED coming after the states that may be
                    // pressed.
                    b.m_eState = BS_PRESSED;
                    found = true;
                    return b.m_nID;
                }
        return 0;
    });
    if (!found)
        return;
    m_qsPressedKey = key;
    m_nPressedID = id;
    update();
}

void CBaseTableColumnMultiButtonsDelegate::handleRelease(const QString& key, QRect, QMouseEvent* event)
{
    if (!event)
        return;
    const QPoint pos = event->pos();
    // The press is copied and cleared first, so each release ends it, including those that return
    // early below.
    const QString pressedKey = m_qsPressedKey;
    const int pressedID = m_nPressedID;
    m_qsPressedKey.clear();
    m_nPressedID = kNoButton;
    if (!m_status.contains(key) || pressedKey.isEmpty())
        return;
    bool inside = false;
    // Looks in the row that was pressed, not the one under the pointer, so that dragging away
    // still resets the button.
    const bool reset = m_status.modify(pressedKey, [&](Buttons* row) {
        if (row)
            for (ButtonStatus& b : *row)
                if (isLive(b) && b.m_eState == BS_PRESSED && b.m_nID == pressedID) {
                    b.m_eState = BS_NORMAL;  // back to normal, not to hover
                    inside = b.m_rect.contains(pos);
                    return true;
                }
        return false;
    });
    if (!reset)
        return;
    // Dragging off the button before letting go cancels the click. The button is already back to
    // normal when handlers run.
    if (pressedKey == key && inside)
        deliverEvent(EVT_DELEGATE_BUTTON_CLICKED, pressedID, pressedID, key, nullptr);
    update();
}

void CBaseTableColumnMultiButtonsDelegate::handleLeaveEvent(QEvent*)
{
    m_qsHoveredKey.clear();
    m_nHoveredID = kNoButton;
    // Resets every row, pressed buttons included, so a button held while the pointer leaves sends
    // no click on release. Disabled buttons are skipped and keep their disabled state.
    m_status.modifyAll([](CDelegateKeyStateT<Buttons>::Map& map) {
        for (Buttons& row : map)
            for (ButtonStatus& b : row)
                if (isLive(b))
                    b.m_eState = BS_NORMAL;
    });
    update();
}

} // namespace UW
