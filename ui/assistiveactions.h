// What assistive technology does to the program's own widgets beyond what Qt's classes offer, as
// interfaces the widgets implement. accessibility/ reaches them by qobject_cast and knows no
// window; the windows know nothing of accessibility/. A renamed or changed method breaks the
// build instead of a screen reader's action.
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

namespace zelk {

// A link: followed as a click on it follows it.
class Followable
{
public:
    virtual void activate() = 0;

protected:
    ~Followable() = default;
};

// A field that takes text as a paste does: under its rules, or refused with the beep.
class PasteTarget
{
public:
    virtual void pasteText(const QString &text) = 0;

protected:
    ~PasteTarget() = default;
};

} // namespace zelk

Q_DECLARE_INTERFACE(zelk::Followable, "example.calvenor.Zelk.Followable")
Q_DECLARE_INTERFACE(zelk::PasteTarget, "example.calvenor.Zelk.PasteTarget")
