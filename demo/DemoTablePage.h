#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace Demo {

// Lays a table page out as the gallery shows them: on the page's own
// background its title, the line saying what it shows, the table taking the
// height, then the widgets below it. The page needs an object name.
void layOutTablePage(QWidget* page, const QString& title, const QString& intro, QWidget* table,
                     const QList<QWidget*>& below);

} // namespace Demo
