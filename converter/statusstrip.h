// The strip along the bottom of the converter window. It keeps the line printed on it and
// draws it again whenever it is repainted. What the converter must tell a screen reader user at
// once (the overflow, the reset, the clearing) it also announces.
#pragma once

#include <QtWidgets/QFrame>

namespace zelk {

// What the strip announces: invisible, and shown anew for each announcement.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

class StatusStrip : public QFrame
{
    Q_OBJECT

public:
    explicit StatusStrip(QWidget *parent);

    // Erases the strip.
    void clear();
    // Clears the strip and prints one line at its top-left corner.
    void printLine(const QString &line);
    // Has screen readers speak the text now, whatever has the focus. Nothing is shown.
    void announce(const QString &text);
    // The text announced last.
    QString announcement() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString line_;
    Announcement *announcement_;
};

} // namespace zelk
