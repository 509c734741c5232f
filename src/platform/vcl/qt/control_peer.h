#pragma once

// What every control's window does alike, over one QWidget that the peer owns: bounds,
// visibility, font, focus, tab order, repaint requests, what assistive technology is told. The
// kinds of window (form, painted control, label, slider) add their own parts.

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "../control_peer.h"
#include "accessible_interfaces.h"
#include "accessible_widget.h"
#include "font.h"
#include "qt_conversions.h"
#include "qt_font.h"

namespace vcl::qt {

// The QWidget behind any peer, whatever its interface.
class QtPeer {
public:
    virtual ~QtPeer() = default;
    virtual QWidget* Widget() const = 0;
};

inline QWidget* WidgetOfPeer(ControlPeer* peer)
{
    auto* qtPeer = dynamic_cast<QtPeer*>(peer);
    return qtPeer ? qtPeer->Widget() : nullptr;
}

template<class Interface>
class WidgetPeer : public Interface, public QtPeer {
public:
    // Takes the widget, one with accessible facts (WithAccessibleFacts). tabStopPolicy is its
    // focus policy as a tab stop, otherPolicy otherwise.
    WidgetPeer(QWidget* widget, Qt::FocusPolicy tabStopPolicy, Qt::FocusPolicy otherPolicy)
        : FWidget(widget),
          FTabStopPolicy(tabStopPolicy),
          FOtherPolicy(otherPolicy)
    {
        FWidget->setFocusPolicy(otherPolicy);
    }
    // Every child window was destroyed with its own control before this one goes.
    ~WidgetPeer() override { delete FWidget.data(); }

    QWidget* Widget() const override { return FWidget; }

    // The control is going: nothing asks it for its description any more. Peers that report
    // to their control stop that in ForgetControl.
    void DetachControl() final
    {
        if (AccessibleFacts* facts = FactsOf(FWidget))
            facts->describe = nullptr;
        ForgetControl();
    }

    void SetParent(ControlPeer* parent) override
    {
        QRect geometry = FWidget->geometry();
        FWidget->setParent(WidgetOfPeer(parent));
        FWidget->setGeometry(geometry);
        ApplyVisibility();
    }
    void SetBounds(int left, int top, int width, int height) override
    {
        FWidget->setGeometry(left, top, width, height);
    }
    void SetVisible(bool visible) override
    {
        FWantVisible = visible;
        ApplyVisibility();
    }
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
    void SetTabStop(bool tabStop) override { FWidget->setFocusPolicy(tabStop ? FTabStopPolicy : FOtherPolicy); }
    void SetTabSuccessor(ControlPeer* next) override
    {
        if (QWidget* nextWidget = WidgetOfPeer(next))
            QWidget::setTabOrder(FWidget, nextWidget);
    }
    void SetAccessibleRole(TAccessibleRole role) override
    {
        if (AccessibleFacts* facts = FactsOf(FWidget))
            facts->role = ToQAccessibleRole(role);
    }
    // Qt announces each new name itself.
    void SetAccessibleName(const UnicodeString& name) override { FWidget->setAccessibleName(ToQString(name)); }
    void SetAccessibleDescriber(std::function<UnicodeString()> describe) override
    {
        if (AccessibleFacts* facts = FactsOf(FWidget))
            facts->describe = [describe = std::move(describe)] { return ToQString(describe()); };
    }
    void AccessibleDescriptionMayHaveChanged() override { AnnounceAccessibleDescription(*FWidget); }
    void SetAccessibleLabel(ControlPeer* label) override { LinkAccessibleLabel(*FWidget, WidgetOfPeer(label)); }
    void Invalidate() override { FWidget->update(); }
    void SetFocus() override { FWidget->setFocus(Qt::OtherFocusReason); }
    bool Focused() const override { return FWidget->hasFocus(); }

protected:
    virtual void ForgetControl() { }

    // A child window without a parent window would become a top-level window of its own when
    // shown, so it stays hidden until it has one.
    virtual void ApplyVisibility() { FWidget->setVisible(FWantVisible && FWidget->parentWidget()); }

    QPointer<QWidget> FWidget;
    bool FWantVisible = false;

private:
    Qt::FocusPolicy FTabStopPolicy;
    Qt::FocusPolicy FOtherPolicy;
};

}  // namespace vcl::qt
