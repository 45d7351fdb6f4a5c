#pragma once

#include <QRect>

#include "CLineEdit.h"
#include "TestHosts.h"
#include "VantrelTest.h"

namespace LineEditTest {

// What the line-edit tests stand on: a host of 400 x 200 that records what
// climbs (and may answer through its hook), shown and active so keys reach
// the edits. The test class derives from it and opens and closes the host
// from its init and cleanup (edits made before showHost take the focus the
// activation hands out).
class HostFixture
{
protected:
    void createHost()
    {
        m_host = new VantrelTest::CHookedHost;
        m_host->resize(400, 200);
    }
    bool showHost() { return VantrelTest::showActive(m_host); }
    bool openHost()
    {
        createHost();
        return showHost();
    }
    void closeHost()
    {
        m_host->hide();
        delete m_host;
        m_host = nullptr;
    }

    // A shown line edit with the id on the host.
    UW::CLineEdit* makeEdit(int id = 7, const QRect& geometry = QRect(10, 10, 160, 24))
    {
        auto* edit = new UW::CLineEdit(id, m_host);
        edit->setGeometry(geometry);
        edit->show();
        return edit;
    }

    VantrelTest::CHookedHost* m_host = nullptr;
};

} // namespace LineEditTest
