#pragma once

#include <QMenuBar>
#include <QString>

#include <memory>

#include "EIconAlign.h"
#include "VantrelExport.h"

namespace UW {

class CNStateImage;

// A menu bar that keeps an icon, its alignment and its gap for whoever
// paints the bar (a style or the host); it draws neither itself.
class VANTREL_EXPORT CIconMenuBar : public QMenuBar
{
public:
    explicit CIconMenuBar(QWidget* parent = nullptr);
    ~CIconMenuBar() override;

    void setIcon(QString image, EIconAlign align, int space);
    const CNStateImage* pixIcon() const { return m_pIcon.get(); }
    EIconAlign iconAlign() const { return m_eIconAlign; }
    int textIconSpace() const { return m_nTextIconSpace; }

private:
    EIconAlign m_eIconAlign;
    int m_nTextIconSpace;
    std::unique_ptr<CNStateImage> m_pIcon;
};

} // namespace UW
