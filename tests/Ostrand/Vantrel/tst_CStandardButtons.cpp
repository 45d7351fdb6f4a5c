/*
 * Checks the ready-made push buttons: their texts, sizes, theme keys and the pixels they paint.
 * initTestCase registers three colours and two images in the shared theme, and the later tests
 * rely on these entries because a button finds its look through keys. The pixel checks grab a
 * button that is neither shown nor hovered, so they see its normal state, while the other states
 * are checked by key name. The last test also changes theme sizes, and nothing here puts the theme
 * back.
 */
#include "CDefaultPushButton.h"
#include "CLumaret.h"
#include "CMediumNormalButton.h"
#include "CSmallNoNormalButton.h"
#include "CSmallNormalButton.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// Both places are filled by one arg call, so the inserted type is not searched again for place
// marks. For example, "warning" and "press" give clr_small_btn_warning_press.
QString smallKey(const char* type, const char* state)
{
    return QStringLiteral("clr_small_btn_%1_%2").arg(QLatin1String(type), QLatin1String(state));
}

} // namespace

class tst_CStandardButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CLumaret* theme = lumaret();
        theme->setColor(QStringLiteral("clr_btn_default_ok_normal"), QColor(200, 60, 40));
        theme->setColor(QStringLiteral("clr_small_btn_normal_normal"), QColor(30, 90, 160));
        theme->setColor(QStringLiteral("clr_small_btn_warning_normal"), QColor(220, 140, 20));
        // Each image is a strip of four cells side by side. The 240 by 22 strip below is what
        // gives a button of 60 by 22 in smallNoNormalSizes.
        QPixmap medium(4 * 40, 30);
        medium.fill(QColor(90, 90, 90));
        theme->setPixmap(QStringLiteral("img_btn_medium_normal"), medium);
        QPixmap small(4 * 60, 22);
        small.fill(QColor(60, 60, 60));
        theme->setPixmap(QStringLiteral("img_btn_small_nonormal"), small);
    }

    void defaultButton_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("colourKeys");
        QTest::addColumn<bool>("isDefault");
        QTest::newRow("ok") << 102 << QStringLiteral("确定") << true << true;
        QTest::newRow("cancel") << 103 << QStringLiteral("取消") << true << false;
        // This id has neither text nor colour keys, so its button has to paint from
        // img_btn_medium_normal, which was filled with (90, 90, 90).
        QTest::newRow("apply") << 104 << QString() << false << false;
    }
    void defaultButton()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(bool, colourKeys);
        QFETCH(bool, isDefault);
        CDefaultPushButton button(nullptr, id);
        QCOMPARE(button.text(), text);
        QCOMPARE(button.isDefault(), isDefault);
        QCOMPARE(button.isUseColorKey(), colourKeys);
        QCOMPARE(button.size(), QSize(80, 30));
        // Equal minimum and maximum sizes mean that a layout cannot stretch or shrink the button.
        QCOMPARE(button.minimumSize(), QSize(80, 30));
        QCOMPARE(button.maximumSize(), QSize(80, 30));
        const QImage image = button.grab().toImage();
        if (id == 102) {
            // (40, 15) is the middle of the 80 by 30 button, so the check also needs that pixel to
            // be free of text.
            QCOMPARE(image.pixelColor(40, 15), QColor(200, 60, 40));
            QVERIFY(image.pixelColor(0, 0) != QColor(200, 60, 40));  // rounded corner
            // A grab shows the normal state alone, so the hover colour is compared by its key. No
            // colour has to be registered for that.
            QCOMPARE(button.buttonColor().m_qsHover, QStringLiteral("clr_btn_default_ok_hover"));
        } else if (id == 103) {
            QCOMPARE(button.buttonColor().m_qsPressed, QStringLiteral("clr_btn_default_cancel_press"));
        } else {
            QCOMPARE(image.pixelColor(40, 15), QColor(90, 90, 90));  // the nine-grid image
        }
    }

    void mediumButton()
    {
        CMediumNormalButton button(3, false, nullptr);
        QVERIFY(button.isUseColorKey());
        QCOMPARE(button.buttonColor().m_qsNormal, QStringLiteral("clr_btn_normal_normal"));
        QCOMPARE(button.buttonColor().m_qsDisabled, QStringLiteral("clr_btn_normal_disable"));
    }

    void smallButtonKeysFollowTheType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("lite") << int(NBT_LITE) << "lite";
        QTest::newRow("normal") << int(NBT_NORMAL) << "normal";
        QTest::newRow("warning") << int(NBT_WARNING) << "warning";
        QTest::newRow("critical") << int(NBT_CRITICAL) << "critical";
        // An empty name stands for "no keys expected". Values on both sides of the enum's range
        // are tried.
        QTest::newRow("out of range") << 5 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void smallButtonKeysFollowTheType()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        // The cast lets a number outside the enum reach the constructor, which must then leave all
        // the keys empty.
        CSmallNormalButton button(1, false, ENormalButtonType(type), nullptr);
        const QByteArray n = name.toLatin1();
        const CButtonColor colours = button.buttonColor();
        QCOMPARE(colours.m_qsNormal, name.isEmpty() ? QString() : smallKey(n, "normal"));
        QCOMPARE(colours.m_qsHover, name.isEmpty() ? QString() : smallKey(n, "hover"));
        QCOMPARE(colours.m_qsPressed, name.isEmpty() ? QString() : smallKey(n, "press"));
        QCOMPARE(colours.m_qsDisabled, name.isEmpty() ? QString() : smallKey(n, "disable"));
        // The focus key has no "small" part: type warning gives clr_btn_focus_dash_warning.
        QCOMPARE(button.focusDashLineColor(), name.isEmpty() ? QString() : "clr_btn_focus_dash_" + name);
    }

    // Switching the type changes what the user sees.
    void setNormalBtnTypeShowsTheNewType()
    {
        CSmallNormalButton button(6, false, NBT_NORMAL, nullptr);
        button.resize(28, 20);
        button.setText(QStringLiteral("aA"));
        // The sample is taken close to the corner to stay away from the glyphs, which have little
        // room in 28 by 20 pixels.
        QCOMPARE(button.grab().toImage().pixelColor(1, 1), QColor(30, 90, 160));
        button.setNormalBtnType(NBT_WARNING);
        QCOMPARE(button.buttonColor().m_qsNormal, QStringLiteral("clr_small_btn_warning_normal"));
        QCOMPARE(button.focusDashLineColor(), QStringLiteral("clr_btn_focus_dash_warning"));
        QCOMPARE(button.grab().toImage().pixelColor(1, 1), QColor(220, 140, 20));
        // An unknown type keeps the keys of the last valid one here, whereas in the constructor it
        // leaves them empty.
        button.setNormalBtnType(ENormalButtonType(7));  // ignored
        QCOMPARE(button.buttonColor().m_qsNormal, QStringLiteral("clr_small_btn_warning_normal"));
        button.setNormalBtnType(NBT_NORMAL);
        QCOMPARE(button.grab().toImage().pixelColor(1, 1), QColor(30, 90, 160));
    }

    void smallNoNormalSizes()
    {
        CLumaret* theme = lumaret();
        theme->setSize(QStringLiteral("siz_small_nonormal_button"), 64);
        theme->setSize(QStringLiteral("siz_combo_pushbutton_height"), 22);

        CSmallNoNormalButton fixed(1, false, nullptr, true);
        QCOMPARE(fixed.size(), QSize(60, 22));  // the image size wins over the theme size
        QCOMPARE(fixed.maximumSize(), QSize(60, 22));

        // With false as the last argument the button is not pinned to the image size, so a layout
        // may enlarge it.
        CSmallNoNormalButton free(2, true, nullptr, false);
        QVERIFY(free.maximumSize() != QSize(60, 22));

        // The constructor that takes a text uses colour keys, so no image sets the size and the
        // theme's 64 by 22 applies.
        CSmallNoNormalButton text(3, false, QStringLiteral("更多"), nullptr, true);
        QCOMPARE(text.text(), QStringLiteral("更多"));
        QVERIFY(text.isUseColorKey());
        QCOMPARE(text.size(), QSize(64, 22));

        theme->setSize(QStringLiteral("siz_small_nonormal_button"), 80);
        theme->setSize(QStringLiteral("siz_combo_pushbutton_height"), 26);
        // The scale passed is the one already in force. The call must still refresh live widgets,
        // so that the text button takes 80 by 26 while the image button keeps 60 by 22.
        theme->setUIScale(theme->getUIScale());
        QCOMPARE(text.size(), QSize(80, 26));
        QCOMPARE(fixed.size(), QSize(60, 22));
    }
};

// The Q_OBJECT class lives in this .cpp, so moc's output has to be included after the class is
// complete.
VANTREL_TEST_MAIN(tst_CStandardButtons)
#include "tst_CStandardButtons.moc"
