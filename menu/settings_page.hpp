#pragma once

#include "menu/other_apps_panel.hpp"
#include "menu/page.hpp"

namespace rumika {

/// The three sound switches. A switch neither stops nor starts what is playing.
class SettingsPage : public ScrollPage {
 public:
  using ScrollPage::ScrollPage;

  void build();

  Button SOUNDbtn{*this, "SOUNDbtn"};
  Button BGMbtn{*this, "BGMbtn"};
  Button VOICEbtn{*this, "VOICEbtn"};
  OtherAppsPanel otherApps{*this};

 private:
  void wire(Button& button, bool& flag);
};

}  // namespace rumika
