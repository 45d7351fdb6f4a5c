#pragma once

#include <QPixmap>

#include <memory>

#include "CVantrel.h"
#include "VantrelExport.h"

namespace UW {

// The translucent picture of a dragged row that follows the mouse.
class VANTREL_EXPORT CDragFolatWidget : public CVantrel
{
    Q_OBJECT

public:
    explicit CDragFolatWidget(QWidget* parent = nullptr);
    ~CDragFolatWidget() override;

    // Keeps a copy and repaints.
    void setPixMap(QPixmap& pixmap);
    const QPixmap* pixmap() const { return m_pPixmap.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QPixmap> m_pPixmap;
};

} // namespace UW
