// The ad configuration fetcher, as far as start-up needs it: it takes the first "/init" answer (text,
// possibly empty after a failure), applies what it can, and reports done once. The ad rules and
// scenarios that the answer describes are not built yet; an answer that cannot be read is logged.
//
//   Duvorev::Create([] { /* ready */ });
//   Duvorev::mi_this->OnInit(-2, answerText);       // done() is called once, after the first answer
//
// Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Zelk::SDK::Ads {

class Duvorev {
 public:
  static inline Duvorev* mi_this = nullptr;

  // Makes the instance once; later calls change nothing.
  static void Create(std::function<void()> onZelkDone);
  static void Reset();

  explicit Duvorev(std::function<void()> onZelkDone) : mDL_onZelkDone(std::move(onZelkDone)) {}

  // The "/init" answer for `adType`: parsed when not empty; the session period is taken from the local
  // store; then the done callback runs if it is still set.
  void OnInit(int adType, const std::string& json);
  bool isInitDone() const { return m_isInitDone; }

 private:
  static std::unique_ptr<Duvorev>& Instance();

  std::function<void()> mDL_onZelkDone;
  bool m_isInitDone = false;
};

}  // namespace Zelk::SDK::Ads
