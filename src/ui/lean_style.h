#pragma once
// The application's style, with one change: the menu bar's overflow button gets an
// arrow drawn here instead of Qt's icon file. Qt reads that file in a way that asks every
// image format plugin whether it knows it, which loads them all (and Qt's SVG libraries
// with them) while the main window is built, before its first frame.
#include <QProxyStyle>

class LeanStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
