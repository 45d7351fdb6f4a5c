/*
 * Shows the account tree in a table and measures how long expanding and folding take. The page
 * constructor builds the rows, hands them to the table and installs a callback that writes each
 * timing to the status label. Single expands and folds pass through the table's overrides, which
 * time the work with its repaint, while the two toolbar buttons use the page's own loop with one
 * clock for the whole tree. The page keeps the model and the root rows alive until its destructor
 * has deleted the table.
 */
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "AccountTreeRows.h"
#include "CHpfTreeTable.h"
#include "CSmallNormalButton.h"
#include "DemoTheme.h"
#include "GalleryPages.h"

namespace {

const int kAccounts = 16;
const int kPositionsPerAccount = 24;
const int kOrdersPerPosition = 25;  // 16 x (1 + 24 x 26) = 10,000 nodes

// The tree table with each expand and fold timed, its repaint included.
class CTimedTreeTable : public UW::CHpfTreeTable
{
public:
    using UW::CHpfTreeTable::CHpfTreeTable;

    std::function<void(const QString& key, bool expand, double ms)> onTimed;

    void expandItem(QString key) override { timed(key, true); }
    void foldItem(QString key) override { timed(key, false); }

private:
    // Calls the base class by its qualified name, since a plain expandItem or foldItem would come
    // back here without end. repaint() paints at once, where update() would leave the painting to
    // the event loop and out of the measured time. 2,500,000 ns is reported as 2.5 ms.
    void timed(const QString& key, bool expand)
    {
        QElapsedTimer clock;
        clock.start();
        if (expand)
            UW::CHpfTreeTable::expandItem(key);
        else
            UW::CHpfTreeTable::foldItem(key);
        repaint();
        if (onTimed)
            onTimed(key, expand, clock.nsecsElapsed() / 1e6);
    }
};

class CAccountsPage : public QWidget
{
public:
    explicit CAccountsPage(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("accountsPage"));
        setStyleSheet(QStringLiteral("#accountsPage { background: %1; } QLabel { color: %2; }")
                          .arg(themeColor("clr_global_panel_bg").name(), themeColor("clr_text_default").name()));

        auto* heading = new QLabel(QStringLiteral("账户 Accounts"), this);
        heading->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: %1;")
                                   .arg(themeColor("clr_text_highlight_default").name()));
        auto* intro = new QLabel(QStringLiteral("资金账户、持仓与委托的树形表格，共 10,000 个节点；点击方框展开或折叠。"
                                                "  Accounts, their positions and orders: 10,000 tree nodes."),
                                 this);
        intro->setStyleSheet(QStringLiteral("color: %1;").arg(themeColor("clr_text_hint").name()));

        m_pTable = new CTimedTreeTable(9201, this);
        m_pTable->setDataModel(&m_model, 0);
        m_roots = Demo::buildAccountTree(kAccounts, kPositionsPerAccount, kOrdersPerPosition);
        // Accounts open on their positions; the orders wait behind each position's box.
        for (const Demo::AccountRowPtr& account : m_roots)
            for (const UW::CHpfTreeTableData::NodePtr& position : account->children())
                position->setExpanded(false);
        // A vector of account pointers doesn't convert to a vector of base node pointers, so the
        // roots are copied one by one.
        QVector<UW::CHpfTreeTableData::NodePtr> roots;
        for (const Demo::AccountRowPtr& account : m_roots) {
            roots.append(account);
            m_pTable->updateVHeader(account);
        }
        m_pTable->updateDatas(roots, true);
        const int widths[Demo::AC_COLUMN_COUNT] = {220, 90, 80, 80, 120, 110, 80};
        for (int c = 0; c < Demo::AC_COLUMN_COUNT; ++c)
            m_pTable->setColumnWidth(c, widths[c]);
        // Relies on quantity, price, amount and profit being neighbours in EAccountColumn; a text
        // column put between them would be right-aligned too.
        for (int c = Demo::AC_QUANTITY; c <= Demo::AC_PROFIT; ++c)
            m_pTable->setItemTextAlignment(c, UW::EAligns(UW::AL_RIGHT | UW::AL_VCENTER), false);

        auto makeButton = [this](const QString& text, bool expand) {
            auto* b = new UW::CSmallNormalButton(0, false, UW::NBT_NORMAL, this);
            b->setText(text);
            b->setFixedSize(96, 26);
            connect(b, &QAbstractButton::clicked, this, [this, expand] { all(expand); });
            return b;
        };
        m_pStatus = new QLabel(QStringLiteral("上次展开/折叠：—"), this);
        auto* tools = new QHBoxLayout;
        tools->setSpacing(8);
        tools->addWidget(makeButton(QStringLiteral("展开全部账户"), true));
        tools->addWidget(makeButton(QStringLiteral("折叠全部账户"), false));
        tools->addStretch(1);
        tools->addWidget(m_pStatus);

        // Installed once m_pStatus exists, because the callback writes to it. If the table finds
        // no node for the key, the key itself is shown in place of the name.
        m_pTable->onTimed = [this](const QString& key, bool expand, double ms) {
            const UW::CHpfTreeTableData::NodePtr node = m_pTable->getDataByKey(key);
            m_pStatus->setText(QStringLiteral("上次%1：%2  %3 ms  ·  显示 %4 行")
                                   .arg(expand ? QStringLiteral("展开") : QStringLiteral("折叠"))
                                   .arg(node ? node->name() : key)
                                   .arg(ms, 0, 'f', 2)
                                   .arg(m_model.size()));
        };

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(18, 14, 18, 14);
        layout->setSpacing(8);
        layout->addWidget(heading);
        layout->addWidget(intro);
        layout->addLayout(tools);
        layout->addWidget(m_pTable, 1);

        // The second account opens folded, timed as a press would be, so the
        // status line starts with a figure.
        QTimer::singleShot(0, this, [this] {
            // The zero timer fires from the event loop, after the constructor has returned, and
            // goes through the timed override. With fewer than two accounts there is nothing to
            // fold and the label keeps its dash.
            if (m_roots.size() > 1)
                m_pTable->foldItem(m_roots.at(1)->getKey());
        });
    }

    ~CAccountsPage() override
    {
        // Left to QWidget, the table would be deleted in the base destructor, after m_model and
        // m_roots are already gone. The rows are taken apart last, when no table can still read
        // them.
        delete m_pTable;  // before the model it shows
        Demo::releaseAccountTree(m_roots);
    }

private:
    // The qualified calls bypass the timed overrides, which would otherwise repaint and rewrite
    // the status line once per account. Here the accounts change first, one repaint follows, and
    // the clock covers both.
    void all(bool expand)
    {
        QElapsedTimer clock;
        clock.start();
        for (const Demo::AccountRowPtr& account : m_roots)
            if (expand)
                m_pTable->UW::CHpfTreeTable::expandItem(account->getKey());
            else
                m_pTable->UW::CHpfTreeTable::foldItem(account->getKey());
        m_pTable->repaint();
        m_pStatus->setText(QStringLiteral("上次%1全部账户：%2 ms  ·  显示 %3 行")
                               .arg(expand ? QStringLiteral("展开") : QStringLiteral("折叠"))
                               .arg(clock.nsecsElapsed() / 1e6, 0, 'f', 2)
                               .arg(m_model.size()));
    }

    Demo::CAccountTreeModel m_model;
    QVector<Demo::AccountRowPtr> m_roots;
    CTimedTreeTable* m_pTable = nullptr;
    QLabel* m_pStatus = nullptr;
};

} // namespace

QWidget* createAccountsPage(QWidget* parent)
{
    return new CAccountsPage(parent);
}
