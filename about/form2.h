// The About window: the maker's banner, a notice, the program's version and a link to the
// maker's web site.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zelk {

inline constexpr char kWebsiteAddress[] = "https://calvenor.example/";
inline constexpr char kWebsiteHost[] = "calvenor.example";
inline constexpr char kMailAddress[] = "mailto:zelk@calvenor.example";

class Form2 : public QDialog
{
    Q_OBJECT

public:
    explicit Form2(QWidget *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void createControls();
    void makeNotRed();
    void setLinkColour(const QColor &colour);
    void lblWebsite_Click();
    void imgEmail_Click();

    QWidget *Picture1 = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblWebsite = nullptr;
    QLabel *imgWebsite = nullptr;
    QLabel *imgEmail = nullptr;
    QPushButton *btnOK = nullptr;
};

} // namespace zelk
