// The About window: the maker's banner, a notice, the program's version and a link to the
// maker's web site.
#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QDialog>

class QLabel;
class QPushButton;

namespace zelk {

class LinkLabel;

class Form2 : public QDialog
{
    Q_OBJECT

public:
    explicit Form2(QWidget *owner);

protected:
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void createControls();
    void createBanner();
    QWidget *createNotice();
    void createTitleAndVersion();
    void createLinks();
    void makeNotRed();
    void setLinkColour(const QColor &colour);
    void lblWebsite_Click();
    void imgEmail_Click();

    QWidget *Picture1 = nullptr;
    QLabel *versionCaption_ = nullptr; // "Current Version:"
    QLabel *lblVersion = nullptr;
    LinkLabel *lblWebsite = nullptr;
    LinkLabel *imgWebsite = nullptr;
    LinkLabel *imgEmail = nullptr;
    QPushButton *btnOK = nullptr;
    QColor linkColour_; // blue or red, as the pointer left it; shown readably on any palette
};

} // namespace zelk
