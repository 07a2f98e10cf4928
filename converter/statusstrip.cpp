#include "statusstrip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace zelk {

namespace {

// Assistive technology is told the strip is a status bar, which screen readers can read out
// on request.
QAccessibleInterface *accessibleStatusStrip(const QString &, QObject *object)
{
    if (auto *strip = qobject_cast<StatusStrip *>(object))
        return new QAccessibleWidget(strip, QAccessible::StatusBar);
    return nullptr;
}

} // namespace

StatusStrip::StatusStrip(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleStatusStrip);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAccessibleName(QStringLiteral("Status"));
}

void StatusStrip::clear()
{
    lines_.clear();
    showToAssistiveTechnology();
    update();
}

void StatusStrip::printLine(const QString &line)
{
    lines_.append(line);
    showToAssistiveTechnology();
    update();
}

void StatusStrip::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect().adjusted(2, 0, 0, 0); // clear of the sunken edge
    const int lineHeight = fontMetrics().height();
    for (int i = 0; i < lines_.size(); ++i) {
        const QRect lineArea(area.left(), area.top() + i * lineHeight, area.width(), lineHeight);
        painter.drawText(lineArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, lines_[i]);
    }
}

// A screen reader reads a named widget's description, not what it paints: keep it equal to
// the shown line. Setting it announces the change; setting it unchanged would announce noise.
void StatusStrip::showToAssistiveTechnology()
{
    if (accessibleDescription() != text())
        setAccessibleDescription(text());
}

} // namespace zelk
