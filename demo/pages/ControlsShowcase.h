#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include "CEventDeliverer.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;

// Shared dressing of the control pages: a scrolling sheet of titled cards
// on the left and a live event monitor on the right. The sheet is the end of
// the event chain for every control on it and writes what arrives.
namespace Showcase {

// The content sheet: the host's end of the chain.
class CEventSheet : public QWidget, public UW::CEventDeliverer
{
public:
    CEventSheet(QPlainTextEdit* log, QWidget* parent);

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

private:
    QPlainTextEdit* m_pLog;
};

struct Page
{
    QWidget* root;         // goes into the gallery
    CEventSheet* sheet;    // parent of the cards
    QVBoxLayout* layout;   // the sheet's column of cards
    QPlainTextEdit* log;
};

Page makePage(const QString& title, const QString& intro, QWidget* parent);
// A titled card with a grid inside; returns the grid.
QGridLayout* addCard(Page& page, const QString& title, const QString& note = QString());
// A small grey caption under a sample.
QLabel* caption(const QString& text, QWidget* parent);
// Places a sample with its caption in a cell of a card's grid.
void addSample(QGridLayout* grid, int row, int column, QWidget* sample, const QString& text);
void finishPage(Page& page);

QString eventName(int type);

} // namespace Showcase
