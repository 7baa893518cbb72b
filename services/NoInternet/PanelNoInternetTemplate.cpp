/*
 * Builds the panel's objects in code and hands the content and the button to PanelNoInternet. The
 * component goes on the root while only the Content child is switched on and off, so its Update
 * can go on watching the network while the panel is hidden. The button is made without a handler,
 * as PanelNoInternet::Awake adds one.
 */
#include "services/NoInternet/PanelNoInternetTemplate.h"

#include "engine/render/SpriteFactory.h"
#include "services/NoInternet/PanelNoInternet.h"
#include "services/UI/ServicesUi.h"

using engine::Color;

void PanelNoInternetTemplate::Build(engine::GameObject& root) {
    auto* canvas = ServicesUi::ScreenCanvas("NoInternetCanvas", root.transform(), SortingOrder);
    auto* content = ServicesUi::Stretch("Content", canvas->transform());
    ServicesUi::Fill(content, Color(0.05f, 0.05f, 0.09f, 0.85f), true);

    auto* card = ServicesUi::Rect("Card", content, {0, 0}, {920, 980});
    ServicesUi::Card(card, Color::white());
    auto* icon = ServicesUi::Rect("Icon", card, {0, -60}, {200, 200}, {0.5f, 1.0f});
    icon->gameObject()->AddComponent<engine::Image>([](engine::Image& i) {
        i.sprite = engine::SpriteFactory::Emoji("\xF0\x9F\x93\xA1", 180);  // satellite antenna
        i.raycastTarget = false;
        i.preserveAspect = true;
    });
    ServicesUi::Label(ServicesUi::Rect("Title", card, {0, -290}, {860, 110}, {0.5f, 1.0f}), "No internet", 84, true,
                      ServicesUi::TextDark());
    ServicesUi::Label(ServicesUi::Rect("Message", card, {0, -420}, {800, 220}, {0.5f, 1.0f}),
                      "Merrowfest needs a connection to play. Turn on Wi-Fi or mobile data and the game goes on by itself.",
                      40, false, ServicesUi::TextDark(), engine::TextAnchor::UpperCenter);
    // Placed from the card's bottom edge: it covers 90 to 240 of 980, which is 740 to 890 from the
    // top, clear of the message that ends at 420 + 220 = 640.
    auto* ok = ServicesUi::MakeButton("BtnOk", card, {0, 90}, {620, 150}, "Wi-Fi settings", ServicesUi::Primary(), nullptr,
                                      56, {0.5f, 0.0f});
    content->gameObject()->SetActive(false);
    // The references are set in the initialiser because Awake looks at _btnOk to attach its
    // handler.
    root.AddComponent<PanelNoInternet>([&](PanelNoInternet& p) {
        p._content.Reset(content->gameObject());
        p._btnOk.Reset(ok);
    });
}
