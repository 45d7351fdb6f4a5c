#pragma once

#include <QMap>
#include <QString>

#include <array>
#include <memory>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CDelegateKeyStateT.h"
#include "CheckStatus.h"
#include "VantrelExport.h"

namespace UW {

class CImage;

// A check box per row. A click that toggles sends 226 (0, 1 or 0, row key)
// and then 225 (0, 2 or 0, row key); setItemChecked sends 225 alone. In
// exclusive mode checking a row unchecks every other row silently.
//
// Rows are kept by their key; getStatusMap/setStatusMap show them keyed by
// the key's qHash for callers of the hashed form.
class VANTREL_EXPORT CBaseTableColumnCheckBoxDelegate : public CBaseTableColumnWidgetDelegate
{
public:
    CBaseTableColumnCheckBoxDelegate(int columnID, CEventDeliverer* parent);
    ~CBaseTableColumnCheckBoxDelegate() override;
    CBaseTableColumnCheckBoxDelegate(const CBaseTableColumnCheckBoxDelegate&) = delete;
    CBaseTableColumnCheckBoxDelegate& operator=(const CBaseTableColumnCheckBoxDelegate&) = delete;

    // Each creates a missing row; with update a real change repaints (60).
    // A disabled row ignores setItemChecked.
    void setItemChecked(const QString& key, bool checked, bool update);
    void setItemEnabled(const QString& key, bool enabled, bool update);
    void setItemVisible(const QString& key, bool visible, bool update);
    bool itemChecked(const QString& key) const;
    bool itemEnabled(const QString& key) const;

    void setExclusive(bool exclusive) { m_bExclusive = exclusive; }
    bool isExclusive() const { return m_bExclusive; }

    // The rows keyed by qHash of their keys (colliding keys show once).
    QMap<uint, CheckStatus> getStatusMap() const;
    // Every row whose key hashes to an entry takes that entry, the other
    // rows go; entries no row hashes to are dropped. Repaints.
    void setStatusMap(const QMap<uint, CheckStatus>& map);

    void clear() override;
    QString getText(const QString& key) override;
    void handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected) override;
    void handleMouseMove(const QString& key, QRect cell, QMouseEvent* event) override;
    void handlePress(const QString& key, QRect cell, QMouseEvent* event) override;
    void handleRelease(const QString& key, QRect cell, QMouseEvent* event) override;
    bool itemVisible(const QString& key) const override;
    void removeKey(const QString& key) override;

protected:
    // The image of the row's check mark and state; null when hidden.
    const CImage* getImageByStatus(const CheckStatus& status) const;
    void update();

private:
    // checked normal, hover, pressed, disabled; then unchecked.
    std::array<std::unique_ptr<CImage>, 8> m_images;
    QString m_qsPressedKey;  // empty: none (GUI thread only)
    QString m_qsHoveredKey;
    CDelegateKeyStateT<CheckStatus> m_status;
    bool m_bExclusive = false;
};

} // namespace UW
