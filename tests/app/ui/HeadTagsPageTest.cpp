/*
 * Qt Test suite that builds a TForm1 on a scripted message port, types or sets text in its
 * controls, then reads labels, gauges and fields back. It checks page 1's length gauges, the "same
 * as" tick boxes, the copy between controls and WizardFields, the search and card previews, and
 * how PreviewTexts::ImageFile resolves image addresses. Each test builds its own form and shares
 * only messages_. Data-driven tests pair a _data slot that adds rows with a same-named slot that
 * QFETCHes those columns.
 */
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <string>

#include "app/PreviewTexts.h"
#include "app/ui/HeadPreview.h"
#include "app/ui/LengthGauge.h"
#include "app/ui/TForm1.h"
#include "base/SearchResultWidth.h"
#include "support/ScriptedMessagePort.h"

using zendal::LengthGauge;
using zendal::PreviewTexts;
using zendal::SearchResultWidth;
using zendal::TForm1;

namespace {

// Finds a QLabel child by object name and returns its text; with no match it warns and returns an
// empty QString, so the caller's comparison fails instead of dereferencing null.
QString Shown(TForm1& form, const char* label) {
    auto* shown = form.findChild<QLabel*>(QString::fromLatin1(label));
    if (shown == nullptr) {
        qWarning("no label %s", label);
        return QString();
    }
    return shown->text();
}

// The gauges and labels are compared by their WindowText palette colour, read from the label's
// palette.
QColor TextColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

}  // namespace

// The head tags page with its previews, and the length gauges of page 1.
class HeadTagsPageTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row holds which gauge to feed, the text, the exact gauge text expected and the verdict
    // as an int, since QFETCH needs a registered column type.
    void gaugesSayTheLengthsAndColourPastTheLimits_data() {
        QTest::addColumn<bool>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("verdict");
        // Pixel widths come from the same SearchResultWidth measures the gauge is expected to use,
        // on the UTF-8 text, so rows check formatting and verdicts without fixing widths in the
        // test.
        const auto px = [](bool title, const QString& text) {
            const std::string utf8 = text.toStdString();
            return title ? SearchResultWidth::TitlePixels(utf8)
                         : SearchResultWidth::DescriptionPixels(utf8);
        };
        // The character count is given separately from the text, so a row can state the count it
        // expects rather than take it from the text's length in the test.
        const auto row = [&px](const char* name, bool title, const QString& text, int characters,
                               const char* past, LengthGauge::Verdict verdict) {
            // Titles allow up to 60 characters and 580 px; descriptions want 70 to 160 characters
            // and up to 920 px.
            const QString limits = title ? QStringLiteral("(up to 60), %1 px (up to 580)")
                                         : QStringLiteral("(70 to 160), %1 px (up to 920)");
            QTest::newRow(name) << title << text
                                << QStringLiteral("Length: %1 characters ").arg(characters) +
                                       limits.arg(px(title, text)) + QString::fromUtf8(past)
                                << static_cast<int>(verdict);
        };
        using V = LengthGauge::Verdict;
        const QString sixty(60, QLatin1Char('r'));
        // An empty title is Within, with nothing appended after the limits.
        row("empty title", true, "", 0, "", V::Within);
        // Sixty characters is still Within; the limit is inclusive.
        row("title of 60 characters", true, sixty, 60, "", V::Within);
        // One character past 60 gives TooLong, with kTooLong appended after the limits.
        row("title of 61 characters", true, sixty + "r", 61, LengthGauge::kTooLong, V::TooLong);
        // 40 capital Ws are fewer than 60 characters but wider than 580 px.
        row("title too wide", true, QString(40, QLatin1Char('W')), 40, LengthGauge::kTooLong,
            V::TooLong);
        // This text has 13 characters but more UTF-8 bytes, so the gauge must count characters,
        // not bytes.
        row("accented title", true, QStringLiteral("Café à Zürich"), 13, "", V::Within);
        // An empty description is Within, not TooShort, even though it is under 70.
        row("empty description", false, "", 0, "", V::Within);
        // Sixty-nine is one below the 70 minimum, so the verdict is TooShort.
        row("short description", false, QString(69, QLatin1Char('e')), 69, LengthGauge::kTooShort,
            V::TooShort);
        // Both description bounds, 70 and 160, are inclusive.
        row("description of 70", false, QString(70, QLatin1Char('e')), 70, "", V::Within);
        row("description of 160", false, QString(160, QLatin1Char('i')), 160, "", V::Within);
        // 161 is one past the 160 maximum.
        row("description of 161", false, QString(161, QLatin1Char('i')), 161, LengthGauge::kTooLong,
            V::TooLong);
        // 120 Ms are within 160 characters but wider than 920 px.
        row("description too wide", false, QString(120, QLatin1Char('M')), 120,
            LengthGauge::kTooLong, V::TooLong);
    }

    // A fresh form per row keeps earlier rows from leaving text or colour behind.
    void gaugesSayTheLengthsAndColourPastTheLimits() {
        QFETCH(bool, title);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(int, verdict);
        TForm1 form(&messages_);
        // The Within colour is taken from the untouched title gauge and used for both gauges.
        const QColor normal = TextColour(form.TitleGauge);
        // Titles go into the QLineEdit Titlebox and descriptions into the QPlainTextEdit edit1;
        // the gauge is read right after, so it must update on the edit itself.
        if (title) {
            form.Titlebox->setText(text);
        } else {
            form.edit1->setPlainText(text);
        }
        LengthGauge* gauge = title ? form.TitleGauge : form.DescriptionGauge;
        QCOMPARE(gauge->text(), shown);
        QCOMPARE(static_cast<int>(gauge->verdict()), verdict);
        // TooLong and TooShort each expect their own colour constant; Within expects the default
        // colour.
        const QColor expected = verdict == static_cast<int>(LengthGauge::Verdict::TooLong)
                                    ? QColor(LengthGauge::kTooLongColour)
                                : verdict == static_cast<int>(LengthGauge::Verdict::TooShort)
                                    ? QColor(LengthGauge::kTooShortColour)
                                    : normal;
        QCOMPARE(TextColour(gauge), expected);
    }

    // Back within the limits, the gauge takes its usual colour again.
    void gaugeColourGoesBack() {
        // Seventy characters pushes the title past 60, so the gauge first turns the too-long
        // colour.
        TForm1 form(&messages_);
        const QColor normal = TextColour(form.TitleGauge);
        form.Titlebox->setText(QString(70, QLatin1Char('x')));
        QCOMPARE(TextColour(form.TitleGauge), QColor(LengthGauge::kTooLongColour));
        form.Titlebox->setText(QStringLiteral("Garden tools"));
        QCOMPARE(TextColour(form.TitleGauge), normal);
        // Looking for "too" checks that no past-limit wording is left in the gauge text.
        QVERIFY(!form.TitleGauge->text().contains(QLatin1String("too")));
    }

    // The form is shown so focus and key clicks reach the fields as they would for a user.
    void tickBoxesFollowTheTitleAndTheDescription() {
        TForm1 form(&messages_);
        form.show();
        // Each Link ties a tick box to the field it fills and says whether it follows the title or
        // the description.
        struct Link {
            QCheckBox* tick;
            QLineEdit* field;
            bool title;
        };
        const Link links[] = {
            {form.ogTitleSameAsTitle, form.ogTitle, true},
            {form.twitterTitleSameAsTitle, form.twitterTitle, true},
            {form.ogDescriptionSameAsDescription, form.ogDescription, false},
            {form.twitterDescriptionSameAsDescription, form.twitterDescription, false}};
        form.Titlebox->setText(QStringLiteral("Garden"));
        form.edit1->setPlainText(QStringLiteral("Tools"));
        // Each field starts editable with its own text; one click ticks it, and it must turn
        // read-only and copy the current source text at once.
        for (const Link& link : links) {
            QCOMPARE(link.tick->text(), link.title ? QStringLiteral("Same as the title")
                                                   : QStringLiteral("Same as the description"));
            link.field->setText(QStringLiteral("own text"));
            QVERIFY(!link.field->isReadOnly());
            link.tick->click();  // the user ticks it: the field takes the text at once
            QVERIFY(link.field->isReadOnly());
            QCOMPARE(link.field->text(),
                     link.title ? QStringLiteral("Garden") : QStringLiteral("Tools"));
        }
        // Typed keys, not setText, prove the ticked fields follow live edits; the Titlebox cursor
        // is already at the end after setText.
        QTest::keyClicks(form.Titlebox, QStringLiteral(" tools"));
        // The cursor is moved to the end so " that last" lands after "Tools".
        form.edit1->setFocus();
        form.edit1->moveCursor(QTextCursor::End);
        QTest::keyClicks(form.edit1, QStringLiteral(" that last"));
        for (const Link& link : links) {
            QCOMPARE(link.field->text(), link.title ? QStringLiteral("Garden tools")
                                                    : QStringLiteral("Tools that last"));
        }
        // Unticked, the field keeps its text, can be edited and no longer follows.
        for (const Link& link : links) {
            // A second click unticks the box, which must make the field editable again.
            link.tick->click();
            QVERIFY(!link.field->isReadOnly());
        }
        // After unticking, changing the title and description must leave the fields' text as it
        // was.
        form.Titlebox->setText(QStringLiteral("Other"));
        form.edit1->setPlainText(QStringLiteral("Other"));
        for (const Link& link : links) {
            QCOMPARE(link.field->text(), link.title ? QStringLiteral("Garden tools")
                                                    : QStringLiteral("Tools that last"));
            // Typing "!" at the end shows the field now takes input, not just that its read-only
            // flag is off.
            link.field->setFocus();
            QTest::keyClick(link.field, Qt::Key_End);
            QTest::keyClicks(link.field, QStringLiteral("!"));
            QVERIFY(link.field->text().endsWith(QLatin1Char('!')));
        }
    }

    // The new fields go to their controls and back; a tick shown from the fields makes its field
    // read-only but shows the field's own value.
    void controlsCarryTheNewFields() {
        TForm1 form(&messages_);
        // fields is a reference into the form's wizard, so values written here are what
        // FieldsToControls reads and what ControlsToFields writes back into.
        zendal::WizardFields& fields = form.wizard().fields;
        fields.Titlebox = "Garden tools";
        fields.charset = "utf-8";
        fields.viewport = "width=device-width, initial-scale=1";
        fields.canonical = "https://garden.example/tools.html";
        fields.ogTitle = "Garden tools";
        fields.ogTitleSameAsTitle = true;
        fields.ogImage = "images/tools.png";
        fields.ogType = "website";
        fields.twitterCard = "summary_large_image";
        fields.twitterCreator = "@ann";
        fields.twitterDescription = "Spades & rakes";
        // Only ogTitle's tick is set, so ogTitle becomes read-only while twitterDescription, with
        // no tick, stays editable.
        form.FieldsToControls();
        QCOMPARE(form.findChild<QLineEdit*>("charset")->text(), QStringLiteral("utf-8"));
        QCOMPARE(form.findChild<QLineEdit*>("canonical")->text(),
                 QStringLiteral("https://garden.example/tools.html"));
        QCOMPARE(form.findChild<QLineEdit*>("twitterCreator")->text(), QStringLiteral("@ann"));
        QVERIFY(form.findChild<QCheckBox*>("ogTitleSameAsTitle")->isChecked());
        QVERIFY(form.ogTitle->isReadOnly());
        QVERIFY(!form.twitterDescription->isReadOnly());
        // The values are copied out and fields reset, so every value compared afterwards must come
        // back from the controls.
        const zendal::WizardFields shown = fields;
        fields = zendal::WizardFields{};
        form.ControlsToFields();
        QCOMPARE(fields.viewport, shown.viewport);
        QCOMPARE(fields.ogImage, shown.ogImage);
        QCOMPARE(fields.ogType, shown.ogType);
        QCOMPARE(fields.twitterCard, shown.twitterCard);
        QCOMPARE(fields.twitterDescription, shown.twitterDescription);
        QVERIFY(fields.ogTitleSameAsTitle);
        // The twitter title tick was never set and must come back false.
        QVERIFY(!fields.twitterTitleSameAsTitle);

        // HeadTagsClear empties the head tag controls and unticks the boxes; after
        // ControlsToFields the page 1 title must remain.
        form.findChild<QToolButton*>("HeadTagsClear")->click();
        form.ControlsToFields();
        QVERIFY(fields.charset.empty() && fields.canonical.empty() && fields.ogTitle.empty() &&
                fields.twitterCard.empty() && fields.twitterDescription.empty());
        QVERIFY(!fields.ogTitleSameAsTitle);
        QVERIFY(!form.ogTitle->isReadOnly());
        QCOMPARE(fields.Titlebox, std::string("Garden tools"));  // page 1 stays
    }

    void searchPreviewCutsAtThePixelLimitsAndNamesThePage() {
        TForm1 form(&messages_);
        // With no canonical address, the search address shows the active document's file name,
        // here tools.html.
        form.wizard().activeDocument = "/srv/garden/tools.html";
        form.FieldsToControls();
        form.Titlebox->setText(QStringLiteral("Garden tools"));
        form.edit1->setPlainText(QStringLiteral("Hand-made spades and rakes."));
        QCOMPARE(Shown(form, "SearchTitle"), QStringLiteral("Garden tools"));
        QCOMPARE(Shown(form, "SearchDescription"), QStringLiteral("Hand-made spades and rakes."));
        QCOMPARE(Shown(form, "SearchAddress"), QStringLiteral("tools.html"));
        // Once a canonical address is set, it replaces the file name in the search address.
        form.canonical->setText(QStringLiteral("https://garden.example/tools.html"));
        QCOMPARE(Shown(form, "SearchAddress"), QStringLiteral("https://garden.example/tools.html"));

        const QString longTitle = QStringLiteral(
            "Garden tools from Ann's workshop: spades, rakes, hoes and forks made "
            "by hand");
        form.Titlebox->setText(longTitle);
        const QString title = Shown(form, "SearchTitle");
        // A title too wide for 580 px is cut and ends with three dots.
        QVERIFY2(title.endsWith(QLatin1String("...")), qPrintable(title));
        // Dropping the dots leaves a prefix of the original, so the cut only shortens the text.
        QVERIFY(longTitle.startsWith(title.chopped(3)));
        // The width check includes the dots, so the cut leaves room for them.
        QVERIFY(SearchResultWidth::TitlePixels(title.toStdString()) <= 580);
        // Forty leading spaces must be dropped, so the shown description starts with the letters.
        form.edit1->setPlainText(QString(40, QLatin1Char(' ')) + QString(200, QLatin1Char('o')));
        const QString description = Shown(form, "SearchDescription");
        QVERIFY(description.startsWith(QLatin1String("ooo")));
        QVERIFY(description.endsWith(QLatin1String("...")));
        QVERIFY(SearchResultWidth::DescriptionPixels(description.toStdString()) <= 920);
    }

    void cardShowsTheSocialTextsAndALocalImage() {
        // The temporary folder and the image in it are removed when dir goes out of scope.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("images")));
        // The 120 by 63 source image differs from the preview size, so the later size check shows
        // the preview scales it.
        QImage picture(120, 63, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(dir.filePath(QStringLiteral("images/card.png"))));
        TForm1 form(&messages_);
        // The page sits in the temporary folder, so the relative ogImage address resolves to the
        // saved file.
        form.wizard().activeDocument = dir.filePath(QStringLiteral("tools.html")).toStdString();
        form.FieldsToControls();
        form.Titlebox->setText(QStringLiteral("Garden tools"));
        form.edit1->setPlainText(QStringLiteral("Spades and rakes"));
        // Without Open Graph texts the card shows the title and the description.
        QCOMPARE(Shown(form, "CardTitle"), QStringLiteral("Garden tools"));
        QCOMPARE(Shown(form, "CardDescription"), QStringLiteral("Spades and rakes"));
        QCOMPARE(Shown(form, "CardImage"), QString::fromUtf8(PreviewTexts::kNoImage));
        form.ogTitle->setText(QStringLiteral("Ann's tools"));
        form.ogUrl->setText(QStringLiteral("https://garden.example/tools.html"));
        QCOMPARE(Shown(form, "CardTitle"), QStringLiteral("Ann's tools"));
        // The site line is the ogUrl host in capitals until ogSiteName is set, which then replaces
        // it, also in capitals.
        QCOMPARE(Shown(form, "CardSite"), QStringLiteral("GARDEN.EXAMPLE"));
        form.ogSiteName->setText(QStringLiteral("Ann's Garden"));
        QCOMPARE(Shown(form, "CardSite"), QStringLiteral("ANN'S GARDEN"));

        auto* image = form.findChild<QLabel*>(QStringLiteral("CardImage"));
        form.ogImage->setText(QStringLiteral("images/card.png"));
        QVERIFY(!image->pixmap().isNull());
        QCOMPARE(image->pixmap().size(),
                 QSize(zendal::HeadPreview::kImageWidth, zendal::HeadPreview::kImageHeight));
        // A web address loads no pixmap and shows kImageOnTheWeb instead.
        form.ogImage->setText(QStringLiteral("https://garden.example/card.png"));
        QVERIFY(image->pixmap().isNull());
        QCOMPARE(image->text(), QString::fromUtf8(PreviewTexts::kImageOnTheWeb));
        // A local file that does not exist shows kImageMissing followed by the resolved absolute
        // path.
        form.ogImage->setText(QStringLiteral("images/none.png"));
        QCOMPARE(image->text(), QString::fromUtf8(PreviewTexts::kImageMissing) +
                                    dir.filePath(QStringLiteral("images/none.png")));
        // A file URL to the saved image loads it as a pixmap again.
        form.ogImage->setText(
            QUrl::fromLocalFile(dir.filePath(QStringLiteral("images/card.png"))).toString());
        QVERIFY(!image->pixmap().isNull());
    }

    // Every address is resolved against /srv/site/blog/index.html; an empty expected file means
    // the address gives no local file.
    void imageAddressesToFiles_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("file");
        // Surrounding spaces, the query and the fragment are dropped and percent escapes decoded;
        // a leading slash still resolves inside the page's folder; web, scheme-less, data and
        // empty addresses give no file.
        const char* const cases[][3] = {
            {"next to the page", "card.png", "/srv/site/blog/card.png"},
            {"in a folder", "images/card.png", "/srv/site/blog/images/card.png"},
            {"up a folder", "../images/card.png", "/srv/site/images/card.png"},
            {"query and fragment", " card.png?v=2#top ", "/srv/site/blog/card.png"},
            {"escapes", "my%20card.png", "/srv/site/blog/my card.png"},
            {"from the site's root", "/images/card.png", "/srv/site/blog/images/card.png"},
            {"file URL", "file:///home/ann/my%20card.png", "/home/ann/my card.png"},
            {"web", "https://garden.example/card.png", ""},
            {"web without scheme", "//cdn.garden.example/card.png", ""},
            {"data", "data:image/png;base64,iVBORw0KGgo=", ""},
            {"empty", "", ""},
        };
        // The first entry names the row; the other two are the address and the expected file.
        for (const auto& c : cases) {
            QTest::newRow(c[0]) << QString::fromUtf8(c[1]) << QString::fromUtf8(c[2]);
        }
    }

    void imageAddressesToFiles() {
        QFETCH(QString, address);
        QFETCH(QString, file);
        QCOMPARE(QString::fromStdString(
                     PreviewTexts::ImageFile(address.toStdString(), "/srv/site/blog/index.html")),
                 file);
    }

  private:
    // One scripted message port serves every form built by the tests.
    zendal::test::ScriptedMessagePort messages_;
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(HeadTagsPageTest)
#include "HeadTagsPageTest.moc"
