// The new-item marks: which items of the seven marked categories still carry their "new" badge in the
// choice scrolls. Kept in "BuyInfo.json" in the data folder as one line of JSON:
//
//   {"c_info":[{"ms_name":"glasses","m_clik":[true,false,...]}, ... seven entries ...]}
//
// in the order glasses, hats, earrings, jewellery, dress, trousers, photo backgrounds. The defaults for a
// fresh install are scene data (data/new_items.json). When a release changes the number of items of any
// category, every mark starts again from the defaults. A file that does not parse, or that holds other
// categories than the defaults, is set aside as "BuyInfo.json.bad" with a log line and the defaults are
// used.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/service.h"
#include "game/characters/e_scroll_choice_category.h"

struct S_BuyInfoClik {
  std::string ms_name;
  std::vector<bool> m_clik;  // true: the item still shows its badge
};

struct S_BuyInfo {
  std::vector<S_BuyInfoClik> c_info;
};

// One line of JSON, no line break.
std::string BuyInfoToLine(const S_BuyInfo& _info);
// The marks of a file's text: the last non-blank line wins; nullopt (with the reason in `_problem`)
// when a non-blank line is not a whole record.
std::optional<S_BuyInfo> BuyInfoFromText(std::string_view _text, std::string* _problem = nullptr);

class C_ClickItemsBuyController : public engine::Component {
 public:
  static constexpr const char* kFileName = "BuyInfo.json";
  // Seven categories of one mark per catalogue item (a few hundred at most): far below this.
  static constexpr size_t kMaxFileBytes = 256u << 10;
  static inline engine::Service<C_ClickItemsBuyController> mc_this{"C_ClickItemsBuyController"};

  S_BuyInfo s_info;  // before f_Init: the fresh-install defaults

  ~C_ClickItemsBuyController() override;

  // The first call registers the store and replaces s_info by the marks to use; later calls do nothing.
  void f_Init();
  // The marks to use: the file's, or `_defaults` (written to the file) when there is none, it is
  // damaged, or a category's item count differs from the defaults.
  S_BuyInfo f_GetUsedInfo(const S_BuyInfo& _defaults);
  // The item still is new: its mark for the seven marked categories (false for an item number beyond
  // the marks); true for every other category.
  bool f_GetInfo(E_ScrollChoiseCategory _enum, int _id) const;
  // Clears the item's mark and saves; nothing when the item is not new.
  void f_SetInfo(E_ScrollChoiseCategory _enum, int _id);
  void f_SetUsedInfo(const S_BuyInfo& _info);

  // The entry of c_info for a category; -1 when it has no marks.
  static int f_Index(E_ScrollChoiseCategory _enum);
  // The defaults of the scene data file (seven empty categories when it is missing, logged).
  static S_BuyInfo f_LoadDefaults();

 private:
  std::string ms_path;
  bool m_inited = false;
};
