/*
 * Stands in for a loading screen and writes each show, hide or load request as one line of text,
 * without acting on it. The journal belongs to the screen itself, so a test with two screens can
 * tell which one was asked.
 */
#pragma once
// A loading screen that keeps the services it was given and notes every request;
// `onInit`, when set, runs at the end of Init.
#include <functional>
#include <memory>
#include <string>

#include "kit/scenes/ILoadingScreen.h"
#include "tests/kit/scenes/Journal.h"

namespace scenes_test {

class JournalLoadingScreen : public Oskavel::LoadingScreen::Api::ILoadingScreen {
 public:
  // Returns whatever the test last stored in the field; requests leave it unchanged.
  float Progress() const override { return progress; }
  void Init(std::shared_ptr<Oskavel::LoadingScreen::Api::ISceneLoader> loader,
            std::shared_ptr<Oskavel::Ads::Api::IAdHandler> ads,
            std::shared_ptr<Oskavel::Analytics::Api::IAnalyticsHandler> analytics) override {
    ++inits;
    sceneLoader = std::move(loader);
    adHandler = std::move(ads);
    analyticsHandler = std::move(analytics);
    // Runs after the services are stored, so the hook can use them or call back into the code that
    // is registering this screen.
    if (onInit) onInit();
  }
  void LoadSceneWithoutLoadingScreen(const std::string& name) override {
    journal.push_back("LoadSceneWithoutLoadingScreen " + name);
  }
  void LoadSceneAndShowLoadingScreen(const std::string& name, bool showAd) override {
    journal.push_back("LoadSceneAndShowLoadingScreen " + name + (showAd ? " ad" : " no ad"));
  }
  void ShowFakeLoadingScreen(float duration, bool showAd) override {
    // std::to_string writes six decimals, so 2.5 is noted as 2.500000.
    journal.push_back("ShowFakeLoadingScreen " + std::to_string(duration) + (showAd ? " ad" : " no ad"));
  }
  void ShowLoadingScreen() override { journal.push_back("ShowLoadingScreen"); }
  void HideLoadingScreen() override { journal.push_back("HideLoadingScreen"); }

  float progress = 0;
  int inits = 0;
  std::function<void()> onInit;
  std::shared_ptr<Oskavel::LoadingScreen::Api::ISceneLoader> sceneLoader;
  std::shared_ptr<Oskavel::Ads::Api::IAdHandler> adHandler;
  std::shared_ptr<Oskavel::Analytics::Api::IAnalyticsHandler> analyticsHandler;
  Journal journal;
};

}  // namespace scenes_test
