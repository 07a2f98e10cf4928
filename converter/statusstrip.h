// The strip along the bottom of the converter window. It keeps what was printed on it and
// draws it again whenever it is repainted.
#pragma once

#include <QFrame>
#include <QStringList>

namespace zelk {

class StatusStrip : public QFrame
{
    Q_OBJECT

public:
    explicit StatusStrip(QWidget *parent);

    // Erases the strip; the next line prints at the top-left corner.
    void clear();
    // Prints one line at the print position and moves it to the start of the next line.
    void printLine(const QString &line);

    QString text() const { return lines_.join(u'\n'); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showToAssistiveTechnology();

    QStringList lines_;
};

} // namespace zelk
