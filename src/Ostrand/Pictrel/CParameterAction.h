#pragma once

#include <QAction>
#include <QString>

#include "VantrelExport.h"

namespace UW {

// A menu action that carries an int and a text for its host, so that one
// slot can serve many entries of a menu and tell them apart.
class VANTREL_EXPORT CParameterAction : public QAction
{
    Q_OBJECT

public:
    CParameterAction(const QString& text, int id, const QString& parameter, QObject* parent = nullptr);
    ~CParameterAction() override;

    int getID() const { return m_nID; }
    void setID(int id) { m_nID = id; }
    const QString& getParameter() const { return m_qsParameter; }
    void setParameter(const QString& parameter) { m_qsParameter = parameter; }

signals:
    // Emitted after triggered(bool), with the values carried at that moment.
    void parameterTriggered(int id, const QString& parameter);

private:
    int m_nID;
    QString m_qsParameter;
};

} // namespace UW
