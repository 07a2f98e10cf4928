#include "statusstrip.h"

#include <QAccessible>
#include <QPainter>

namespace zelk {

StatusStrip::StatusStrip(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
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
// the shown line and announce every change.
void StatusStrip::showToAssistiveTechnology()
{
    setAccessibleDescription(text());
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace zelk
