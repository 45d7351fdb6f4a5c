#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include "VantrelExport.h"

class QPainter;

namespace UW {

// An image of N states kept side by side in one pixmap (normal, hover,
// pressed, disabled for the four-state images), each state cut into a grid.
//
// The x cuts split one state into columns and the y cuts into rows, at the
// given positions of the source. Segments alternate fixed and stretched,
// starting with a fixed one: with two cuts on an axis the outer segments
// (corners and edges) keep their size and the middle one takes the rest
// (nine-grid). Without cuts on an axis the whole state stretches along it.
// Cut positions outside the state, negative ones or out-of-order ones are
// dropped.
//
// The pixmap comes from the theme centre under the image key at each draw,
// so a theme change shows at the next paint; setPixmap() replaces it with a
// pixmap of the caller's. Without a pixmap nothing is drawn and every size
// is 0.
class VANTREL_EXPORT CNStateGridImage
{
public:
    // bSmooth: stretched parts are scaled with smooth filtering.
    CNStateGridImage(bool bSmooth, const QString& key, int stateCount, const int* xCuts, int xCount,
                     const int* yCuts, int yCount);
    virtual ~CNStateGridImage();

    CNStateGridImage(const CNStateGridImage&) = default;
    CNStateGridImage& operator=(const CNStateGridImage&) = default;

    QString imageKey() const { return m_qsKey; }
    int stateCount() const { return m_nStateCount; }
    bool isNull() const;

    // Another theme key; forgets a pixmap given through setPixmap.
    void setImage(const QString& key);
    // Draws this pixmap instead of the keyed one until setImage.
    void setPixmap(const QPixmap& pixmap);
    // The pixmap drawn (all states), or null.
    const QPixmap* pixmap() const;

    // Size of one state of the source; (0, 0) without a pixmap.
    QSize getSize() const;
    int width() const { return getSize().width(); }
    int height() const { return getSize().height(); }

    // Draws state (clamped into 0..N-1) stretched over the rectangle.
    void drawImage(QPainter* painter, int state, const QRect& rect) const;
    void drawImage(QPainter* painter, int state, int x, int y, int w, int h) const;

protected:
    void setCuts(const int* xCuts, int xCount, const int* yCuts, int yCount);

private:
    static QVector<int> validCuts(const int* cuts, int count);
    static QVector<int> sourceEdges(const QVector<int>& cuts, int length);
    static QVector<int> targetEdges(const QVector<int>& source, int length);

    bool m_bSmooth;
    QString m_qsKey;
    int m_nStateCount;
    QVector<int> m_xCuts;
    QVector<int> m_yCuts;
    QPixmap m_ownPixmap;
    bool m_bOwnPixmap;
};

} // namespace UW
