// The widest name's width, worked out without shaping every name whole, is the width
// QFontMetrics gives when each name is shaped whole: kerned pairs, ligatures, letters
// beyond Latin-1, marks and right-to-left text included.
#include <QFontMetrics>
#include <QListView>
#include <QtTest>

#include "shell/dialogs/text_widths.h"
#include "tests/support/test_main.h"

class TestTextWidths : public QObject {
    Q_OBJECT
private slots:
    void eachTextAsShapedWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("numbered line") << QStringLiteral("projects_gas line 12345");
        QTest::newRow("kerned pairs") << QStringLiteral("AVATAR Tower, Yard; LT-7 \"Wo\" y'Ty");
        QTest::newRow("ligatures") << QStringLiteral("Office of fluffy filters, affluent Griffin");
        QTest::newRow("Latin-1 letters and signs") << QStringLiteral("Überlandstraße ½\" Ø 50% ¿Año? ©");
        QTest::newRow("soft hyphen") << QStringLiteral("Gas\u00adleitung Nord");
        QTest::newRow("beyond Latin-1") << QStringLiteral("Őrség — Ω 30 m³ ŁĘ");
        QTest::newRow("combining mark") << QStringLiteral("Cafe\u0301 Line");
        QTest::newRow("right to left") << QStringLiteral("خط الغاز 12");
        QTest::newRow("outside the basic plane") << QStringLiteral("Line \U0001D400\U0001F6A7 2");
        QTest::newRow("tab and control") << QStringLiteral("A\tB\u009cC");
    }
    void eachTextAsShapedWhole()
    {
        QFETCH(QString, text);
        const QFont font = QListView().font();
        QCOMPARE(widestAdvance(font, {text}), QFontMetrics(font).horizontalAdvance(text));
    }

    // The widest is found wherever it stands, also among names only one letter apart.
    void widestOfMany()
    {
        const QFont font = QListView().font();
        const QFontMetrics fm(font);
        QList<QString> names;
        for (int i = 0; i < 300; ++i)
            names << QStringLiteral("Line %1").arg(i);
        names.insert(137, QStringLiteral("Line WW"));
        names.insert(12, QStringLiteral("Office of fluffy filters"));
        int widest = 0;
        for (const QString &name : std::as_const(names))
            widest = qMax(widest, fm.horizontalAdvance(name));
        QCOMPARE(widestAdvance(font, QList<QStringView>(names.cbegin(), names.cend())), widest);
        QCOMPARE(widestAdvance(font, {}), 0);
    }
};

PLEXOR_TEST(TestTextWidths)
#include "tst_text_widths.moc"
