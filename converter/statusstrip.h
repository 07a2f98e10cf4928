// The strip along the bottom of the converter window. It keeps the line printed on it and
// draws it again whenever it is repainted.
#pragma once

#include <QFrame>

namespace zelk {

class StatusStrip : public QFrame
{
    Q_OBJECT

public:
    explicit StatusStrip(QWidget *parent);

    // Erases the strip.
    void clear();
    // Clears the strip and prints one line at its top-left corner.
    void showLine(const QString &line);

    const QString &text() const { return line_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setLine(const QString &line);

    QString line_;
};

} // namespace zelk
