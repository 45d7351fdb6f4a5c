#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

namespace UW {

// Serves one drawn pixmap to style sheets without a file on disk: the pixmap
// is PNG-encoded into a one-file resource tree in memory and registered with
// QResource under its own root, so "url(:/<root>/<name>.png)" resolves.
// Unregisters in its destructor; the tree stays untouched while registered.
class CLumaretImageResource
{
public:
    CLumaretImageResource(const QString& root, const QString& name, const QPixmap& pixmap);
    ~CLumaretImageResource();

    bool isValid() const { return m_bRegistered; }
    // The resource path of the image, e.g. ":/lumaret/3/img_menu_check.png".
    QString path() const;

private:
    CLumaretImageResource(const CLumaretImageResource&) = delete;
    CLumaretImageResource& operator=(const CLumaretImageResource&) = delete;

    QString m_qsRoot;
    QString m_qsFileName;
    QByteArray m_tree;
    bool m_bRegistered = false;
};

} // namespace UW
