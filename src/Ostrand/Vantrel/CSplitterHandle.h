#pragma once

#include <QSplitterHandle>

#include "VantrelExport.h"

namespace UW {

// The handle of a CSpliter: a plain strip filled with one theme colour.
// Not in the event chain and not a theme handler (its splitter repaints it).
class VANTREL_EXPORT CSplitterHandle : public QSplitterHandle
{
public:
    // colorKey is not copied: it must outlive the handle (normally a literal).
    CSplitterHandle(const char* colorKey, Qt::Orientation orientation, QSplitter* parent);

    const char* colorKey() const { return m_szColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const char* m_szColor;
};

} // namespace UW
