#pragma once

// What every control's window does alike, over one QWidget that the peer owns: bounds,
// visibility, font, repaint requests, what assistive technology is told; windowed controls add
// focus and tab order (WinWidgetPeer). The kinds of window (form, painted control, container,
// label, slider) add their own parts.

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "accessible_interfaces.h"
#include "accessible_widget.h"
#include "font.h"
#include "qt_conversions.h"
#include "qt_font.h"
#include "seam/accessible_peer.h"
#include "seam/control_peer.h"
#include "seam/win_control_peer.h"

namespace vcl::qt {

// The QWidget behind any peer, whatever its interface.
class QtPeer {
public:
    virtual ~QtPeer() = default;
    virtual QWidget* Widget() const = 0;
    // Where the windows of the control's children go: its own widget, but a form's client area.
    virtual QWidget* ClientArea() const { return Widget(); }
};

inline QWidget* WidgetOfPeer(ControlPeer* peer)
{
    auto* qtPeer = dynamic_cast<QtPeer*>(peer);
    return qtPeer ? qtPeer->Widget() : nullptr;
}

inline QWidget* ClientAreaOfPeer(ControlPeer* peer)
{
    auto* qtPeer = dynamic_cast<QtPeer*>(peer);
    return qtPeer ? qtPeer->ClientArea() : nullptr;
}

template<class Interface>
class WidgetPeer : public Interface, public AccessiblePeer, public QtPeer {
public:
    // Takes the widget, one with accessible facts (WithAccessibleFacts), hidden and without a
    // parent.
    WidgetPeer(PeerEvents& events, QWidget* widget) : Interface(events), FWidget(widget)
    {
        if (AccessibleFacts* facts = FactsOf(FWidget))
            facts->describe = [this] {
                PeerEvents* control = this->Events();
                return control ? ToQString(control->PeerAccessibleDescription()) : QString();
            };
    }
    // Every child window was destroyed with its own control before this one goes. The
    // description is asked for no more as the widget tells assistive technology that it goes.
    ~WidgetPeer() override
    {
        if (AccessibleFacts* facts = FactsOf(FWidget))
            facts->describe = nullptr;
        delete FWidget.data();
    }

    QWidget* Widget() const override { return FWidget; }

    void SetParent(ControlPeer* parent) override
    {
        QRect geometry = FWidget->geometry();
        FWidget->setParent(ClientAreaOfPeer(parent));
        FWidget->setGeometry(geometry);
    }
    void SetBounds(int left, int top, int width, int height) override
    {
        FWidget->setGeometry(left, top, width, height);
    }
    void SetVisible(bool visible) override { FWidget->setVisible(visible); }
    void SetEnabled(bool enabled) override { FWidget->setEnabled(enabled); }
    void SetCaption(const UnicodeString&) override { }
    void SetFont(const TFont& font) override
    {
        FWidget->setFont(ToQFont(font));
        QPalette palette = FWidget->palette();
        QColor text = ToQColor(ColorToRGB(font.Color()));
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::ButtonText, text);
        FWidget->setPalette(palette);
    }
    void SetColor(TColor) override { }
    void SetOpaque(bool) override { }
    void Invalidate() override { FWidget->update(); }

    AccessiblePeer* Accessibility() override { return this; }
    void SetAccessibleRole(TAccessibleRole role) override
    {
        if (AccessibleFacts* facts = FactsOf(FWidget))
            facts->role = ToQAccessibleRole(role);
    }
    // Qt announces each new name itself.
    void SetAccessibleName(const UnicodeString& name) override { FWidget->setAccessibleName(ToQString(name)); }
    void AccessibleDescriptionMayHaveChanged() override { AnnounceAccessibleDescription(*FWidget); }
    void SetAccessibleLabel(ControlPeer* label) override { LinkAccessibleLabel(*FWidget, WidgetOfPeer(label)); }

protected:
    QPointer<QWidget> FWidget;
};

// A windowed control's widget: it takes the focus, by Tab too while it is a tab stop.
template<class Interface>
class WinWidgetPeer : public WidgetPeer<Interface> {
public:
    // tabStopPolicy is the widget's focus policy as a tab stop, otherPolicy otherwise.
    WinWidgetPeer(PeerEvents& events, QWidget* widget, Qt::FocusPolicy tabStopPolicy, Qt::FocusPolicy otherPolicy)
        : WidgetPeer<Interface>(events, widget),
          FTabStopPolicy(tabStopPolicy),
          FOtherPolicy(otherPolicy)
    {
        widget->setFocusPolicy(otherPolicy);
    }

    void SetTabStop(bool tabStop) override
    {
        this->FWidget->setFocusPolicy(tabStop ? FTabStopPolicy : FOtherPolicy);
    }
    void SetTabSuccessor(WinControlPeer* next) override
    {
        if (QWidget* nextWidget = WidgetOfPeer(next))
            QWidget::setTabOrder(this->FWidget, nextWidget);
    }
    void SetFocus() override { this->FWidget->setFocus(Qt::OtherFocusReason); }
    bool Focused() const override { return this->FWidget->hasFocus(); }

private:
    Qt::FocusPolicy FTabStopPolicy;
    Qt::FocusPolicy FOtherPolicy;
};

}  // namespace vcl::qt
