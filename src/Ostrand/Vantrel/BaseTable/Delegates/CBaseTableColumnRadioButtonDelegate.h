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

// A radio button per row; at most one row of the column is checked. A click
// that toggles sends 270 (0, 1 or 0, row key) and then 269 (0, 2 or 0, row
// key); setItemChecked sends 269 alone.
//
// The column's mouse calls reach the four-argument handlers through the
// interface slots, so a host must not route the mouse to this delegate
// itself as well: each click would toggle twice.
class VANTREL_EXPORT CBaseTableColumnRadioButtonDelegate : public CBaseTableColumnWidgetDelegate
{
public:
    CBaseTableColumnRadioButtonDelegate(int columnID, CEventDeliverer* parent);
    ~CBaseTableColumnRadioButtonDelegate() override;
    CBaseTableColumnRadioButtonDelegate(const CBaseTableColumnRadioButtonDelegate&) = delete;
    CBaseTableColumnRadioButtonDelegate& operator=(const CBaseTableColumnRadioButtonDelegate&) = delete;

    void setItemChecked(const QString& key, bool checked, bool update);
    void setItemEnabled(const QString& key, bool enabled, bool update);
    void setItemVisible(const QString& key, bool visible, bool update);
    bool itemChecked(const QString& key) const;
    bool itemEnabled(const QString& key) const;
    // The first checked key in key order; empty when none.
    QString currentCheckedKey() const;

    QMap<QString, CheckStatus> getStatusMap() const;
    void setStatusMap(const QMap<QString, CheckStatus>& map);

    // The trailing int is not used.
    void handleMouseMove(const QString& key, QRect cell, QMouseEvent* event, int);
    void handlePress(const QString& key, QRect cell, QMouseEvent* event, int);
    void handleRelease(const QString& key, QRect cell, QMouseEvent* event, int);

    void clear() override;
    QString getText(const QString& key) override;
    void handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected) override;
    void handleMouseMove(const QString& key, QRect cell, QMouseEvent* event) override;
    void handlePress(const QString& key, QRect cell, QMouseEvent* event) override;
    void handleRelease(const QString& key, QRect cell, QMouseEvent* event) override;
    bool itemVisible(const QString& key) const override;
    void removeKey(const QString& key) override;
    virtual bool isDrawTextSelf() const;

protected:
    const CImage* getImageByStatus(const CheckStatus& status) const;
    void update();

private:
    std::array<std::unique_ptr<CImage>, 8> m_images;
    QString m_qsPressedKey;
    QString m_qsHoveredKey;
    CDelegateKeyStateT<CheckStatus> m_status;
};

} // namespace UW
