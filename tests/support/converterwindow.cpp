#include "tests/support/converterwindow.h"

#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace zelk::testing {

QLineEdit *numberField(const QWidget *form, int number)
{
    auto *field = form->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(number));
    if (!field)
        qFatal("the window has no field %d: they are 1 (hexadecimal) to 4 (binary)", number);
    return field;
}

QString statusLine(const QWidget *form)
{
    return form->findChild<QWidget *>(QStringLiteral("s"))->accessibleDescription();
}

void typeInto(const QWidget *form, int number, const QString &keys)
{
    QLineEdit *field = numberField(form, number);
    field->setFocus();
    QTest::keyClicks(field, keys);
}

void replaceWith(const QWidget *form, int number, const QString &keys)
{
    QLineEdit *field = numberField(form, number);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, keys);
}

void pasteInto(const QWidget *form, int number, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QLineEdit *field = numberField(form, number);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void inContextMenu(QLineEdit *field, const std::function<void(QMenu *)> &inspect)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen = true;
        inspect(menu);
        menu->close();
    });
    QContextMenuEvent opened(QContextMenuEvent::Mouse, QPoint(5, 5),
                             field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &opened);
    if (!seen)
        QTest::qFail("the field's context menu did not open", __FILE__, __LINE__);
}

QString &Texts::operator[](int number)
{
    switch (number) {
    case 1:
        return hex;
    case 2:
        return decimal;
    case 3:
        return octal;
    case 4:
        return binary;
    }
    // A test that counts its fields wrong must not quietly check the binary one.
    qFatal("Texts has no field %d: they are 1 (hexadecimal) to 4 (binary)", number);
}

Texts textsOf(const QWidget *form)
{
    return {numberField(form, 1)->text(), numberField(form, 2)->text(),
            numberField(form, 3)->text(), numberField(form, 4)->text()};
}

char *toString(const Texts &texts)
{
    return QTest::toString(
            QStringList{texts.hex, texts.decimal, texts.octal, texts.binary}.join(u" | "));
}

bool ConverterUnderTest::start()
{
    // On a real window system the pointer is real too: park it where no window opens, so that
    // the new window starts with no hint in its status strip.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    form_ = std::make_unique<Form1>();
    form_->show();
    if (!QTest::qWaitForWindowActive(form_.get()))
        return false;
    statusAtStart_ = statusLine(form_.get());
    // A move to where the pointer already is reports nothing: start each test elsewhere, on
    // the menu bar. Not at (0, 0), which QTest takes for the window's middle, where in a taller
    // font a field is.
    QTest::mouseMove(form_.get(), QPoint(1, 1));
    watchdog_ = std::make_unique<ModalWatchdog>();
    return true;
}

QString ConverterUnderTest::finish()
{
    const QStringList unexpected = watchdog_ ? watchdog_->unexpectedAtEnd() : QStringList();
    watchdog_.reset();
    form_.reset();
    return unexpected.isEmpty()
            ? QString()
            : QStringLiteral("modal windows nobody expected: %1").arg(unexpected.join(u", "));
}

} // namespace zelk::testing
