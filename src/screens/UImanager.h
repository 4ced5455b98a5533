#pragma once
// The screen-and-flow controller: every panel of the interface, the start-up with its
// loading bar, the main menu, the start of a run, the HUD with its pace steps, the
// settings, the way home and the exit; the game over with its revive offer and results.
#include <array>
#include <vector>

#include "platform/behaviour.h"
#include "platform/log.h"
#include "platform/ref.h"
#include "screens/hud_rules.h"

namespace sb {

class Animator;
class Button;
class GameObject;
class Image;
class managerdata;
class Slider;
class Text;

class UImanager : public Behaviour {
public:
    inline static int coinmuving = 0;  // score of the current run
    inline static int coin = 0;  // coins of the current run
    inline static Ref<UImanager> uimanager;
    inline static bool selectkey = false;  // the player chose to revive with keys
    inline static bool getvan = false;  // a double tap may put on a hoverboard
    inline static int coinforuplv = kFirstPaceThreshold;  // score for the next pace step
    inline static int coinbanked = 0;  // coins of the current run already added to the store

    // Start-up and main menu.
    Ref<GameObject> paneloading;
    Ref<Slider> Ontheloading;
    Ref<GameObject> panelmain;
    Ref<Button> btnplay;
    Ref<Text> showvan, showvan1;
    Ref<Text> showcoin, showkey;
    int frameRate = 60;
    Ref<GameObject> camerafolow;
    Ref<Animator> amin;
    Ref<GameObject> UIHowToPlay;
    Ref<GameObject> showslidermaxspeed;
    // HUD.
    Ref<GameObject> panelcoin;
    Ref<Text> cointxt;
    Ref<Text> coinmain;
    Ref<Text> gettex;
    float cahe = 0;  // seconds since the download cache was last cleared
    Ref<GameObject> BtnPause;
    // Settings.
    Ref<Slider> timer;
    float Slidertimerdowload = 0;
    Ref<GameObject> showsetting;
    Ref<Image> notshowsound;
    Ref<Text> showsown;
    // Game over, revive and results.
    Ref<GameObject> panellost;
    Ref<GameObject> panelseleckey;
    Ref<Slider> timerforkey;
    Ref<Image> _imgslidercicle;
    Ref<Text> showdelay;
    int delay = 5;
    Ref<Text> yourkey;
    Ref<Text> yourkeyneed;
    int needkey = 0;
    int checkthedie = 0;
    bool alowcall = false;
    Ref<GameObject> notinapkey;
    Ref<Button> Playagainshowhide;
    bool calll = false;
    Ref<Text> yourcoinmuving;
    Ref<Text> yourcoinmuvingnow;
    Ref<Text> yourcoin;
    Ref<Text> yourcoinnow;
    Ref<Text> yourkeytxt;
    Ref<Text> showhighscoreinpanellost;
    Ref<Text> newsoccoretxt;
    bool showthenewsocore = false;
    Ref<GameObject> newcoinmaxmung;
    Ref<GameObject> opennewHideSocore;
    Ref<GameObject> Lischaracter;
    std::vector<Ref<GameObject>> showlisChaRacTer;
    Ref<GameObject> showPlayeronlost;
    // Mystery box.
    Ref<GameObject> panelbox;
    Ref<Text> yourrandumitembox;
    Ref<Text> showtexbox;
    Ref<GameObject> showieffcts;
    bool alowopen = true;
    bool Closebox = true;
    bool buyitemboxintheshop = false;
    bool boxrewarded = false;  // the box now on the panel has given its reward
    int boxtaps = 0;  // taps on the box; only the last one's lock frees the close
    // Shop.
    Ref<GameObject> shoppanel;
    Ref<GameObject> panel_main_shop, panel_Earm_Coin;
    Ref<Text> txtkeyinshop, txtcoininshop;
    Ref<Text> counHoverboard;
    Ref<Text> showyouhaveHeadstar;
    Ref<Text> showtextog_facebook;
    Ref<Image> imgHoverboard, MysteryBox, imgheadstart;
    Ref<Image> imgjetpack, imgSuperSneakers, imgSuperMagnet, imgX2Coin;
    Ref<Animator> layoutamin;
    Ref<Slider> jetpackslider;
    Ref<Text> gettx;
    Ref<GameObject> showbuyvaninthemain;
    Ref<Button> btnitemfly;
    Ref<Text> CountItemFly;
    Ref<GameObject> panelshowitem;
    bool delayforgetitemfly = true;
    // Power-up timer bars.
    Ref<Slider> timeriteam, timeriteamhut, timeriteamx2, timeriteamgiay, timeriteambay;
    Ref<GameObject> panelslidervan, panelsliderhut, panelsliderx2, panelslidergiay, panelsliderbay;
    bool alowdelay = true;
    int valuex2 = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Start-up and main menu.
    void SetingInStart();
    Routine Loadingonthestart();
    void awakemainmenu();
    void play();
    Routine Playdelay();
    void gotohome();
    void ExitGame();

    // HUD.
    void Geetcoin();

    // Game over, revive and results.
    void Lost();
    Routine delayforAgain();
    void ontheseleckey();
    void showNorinnapkey();
    void Hidenotinnapkey();
    void Playnow();
    Routine playnowintheseleckey();
    Routine Delayvankey();
    Routine playopenmenumainsocore();
    void tabtabcontinued();
    Routine taptocontinuedinthenewsocore();
    Routine delayforcoinmuving(int value, int value1);
    void LoaDingcharacterOnshowNewHideSocore();
    void GetAllValueToPanelCoinLost();
    void ShowCharacterLost(bool value);
    void playAgain();
    Routine playagain();
    void Again();

    // Settings.
    void cliconthesetting();
    void closeonthesetting();
    void changesound();
    void LoadDataSound();
    void Ontherchangetimer();

    // The in-run head-start button: refreshed from the stock, hidden 3 s after it is offered.
    void showitembuyflylong();
    Routine timerforshowbtnitem();

    // The shop: upgrades and consumables, the main menu's hoverboard popup, the head start.
    void onpenshop();
    void onpenshopEarm();
    void CloseShop();
    void loaditem();
    void loadatherimg(Image& img, int valuelv, int valueprice);
    void ClicItemJetpack();
    void ClicItemSuperSneakers();
    void ClicItemSuperMagnet();
    void ClicItemX2();
    void OpenBigMenuHoverboard();
    void OpenBigMenuMysteryBox();
    void OpenBigMenuHeadstart();
    void setanimation(Image& animation);
    void BuyitemJetpack();
    void BuyitemSuperSneakers();
    void BuyitemSuperMagnet();
    void BuyitemX2();
    void ClicBuyHoverboardInShop();
    void ClicBuyMysteryBox();
    void ClicBuyHesdstart();
    void openbuyvan();
    void clicthebtnbuyvan();
    void closebuyvan();
    // What the store holds on every counter of the menu and the shop; after any purchase or
    // reward, so no screen shows an old count.
    void ShowBalances();
    void ClicOnFly();
    Routine GetFlyItem();
    void OnOpenFlyAgain();

    // Sign-in and video hooks (services/UImanager_signin.cpp): they do nothing.
    void Getcoinvideo() {}
    void SetImageAvatarFAb() {}
    void SetImgAvatarFB(Image*) {}
    void DelayForLogin();

    // Power-up timers (UImanager_timers.cpp): each fills its bar while the power-up lasts,
    // keeps the flag set and ends the power-up when the bar is full.
    Routine delayslideritemgiay();
    Routine delayslideritemhut();
    Routine delayslideritemx2();
    Routine delayslideritem();
    Routine delayslideritembay();
    int Getvalueslider(int value) const;
    void DeleteAllSlider();

    // Mystery box (screens/UImanager_box.cpp).
    void openbox();
    // Opens a box kept unopened in the store by a game that ended before its tap.
    void OpenSavedBox();
    void tabtothebox();
    void randumiteminthebox();
    Routine DelayforOpen();
    Routine delayOpen();
    void tabtoclosebox();


private:
    void SoundLabel();
    // The app left (or came back) while the pause still refused, in the start ramp or before
    // the run was live: it pauses as soon as it can.
    bool pauseWhenAllowed_ = false;
    // Enter / Space and Escape on a desktop: the shown screen's main button, and back.
    void DesktopKeys();
    // Game over: what the offer's last step does, the run's counters cleared, and the
    // desktop keys of the offer, the results and the new-best stage.
    void OfferRunsOut();
    // The follow camera sees only 3 units while the results show; a new run from them
    // gives it back its own far clip.
    void ShortenFollowCamera();
    void RestoreFollowCamera();
    void ClearRunCounters();
    void ResetFlow();
    std::array<Ref<Slider>*, 5> TimerBars();  // jetpack, magnet, x2, sneakers, long jetpack
    void ShowEmptyResults();
    void FillResults();
    bool GameOverKeys(bool main);
    // The shop: one upgrade level bought as one save; the keys and coins on its top bar.
    void BuyUpgrade(int (managerdata::*level)() const, void (managerdata::*add)(int), const Ref<Image>& card);
    void ShopBalances();

    float followFarClip_ = 0;  // the follow camera's far clip before it was shortened; 0: not shortened
};

}  // namespace sb
