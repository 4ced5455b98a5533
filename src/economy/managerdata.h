#pragma once
// Saved progress: the one place that knows the store's keys. It holds no copy of any
// value; every getter reads the store and every setter writes it and saves at once.
#include <string>
#include <string_view>

#include "platform/behaviour.h"
#include "platform/ref.h"

namespace sb {

class Engine;
class Store;

class managerdata : public Behaviour {
public:
    inline static Ref<managerdata> manager;

    // Written once the first run has been played to its end (as 1); only its presence counts.
    static constexpr const char* kFirstRunPlayedKey = "hd";

    // Keys and the first-run values written when they are missing.
    struct IntKey {
        std::string_view key;
        int firstRun;
    };
    struct StringKey {
        std::string_view key;
        std::string_view firstRun;
    };

    void Awake() override;

    // The first run has been played to its end. Read through the engine's store, so the parts
    // of the game that ask also work in a scene without saved progress.
    static bool FirstRunPlayed(const Engine& engine);
    // Marks it, saved at once; says whether this was the first time.
    static bool MarkFirstRunPlayed(Engine& engine);
    // The sign-in reward has been given.
    static bool SignInCoinsGiven(const Engine& engine);

    // Counters: add a signed delta (no bounds).
    int getkey() const;
    void savekey(int delta);
    int Getcoin() const;
    void savecoin(int delta);
    int getvan() const;
    void savevan(int delta);
    int GetFly() const;
    void SaveFly(int delta);
    int GetDataItemFly() const;
    void SaveDataItemFly(int delta);
    int GetDataItemGiay() const;
    void SaveDataItemGiay(int delta);
    int GetDataItemMagnet() const;
    void SaveDataItemMagnet(int delta);
    int GetDataItemX2() const;
    void SaveDataItemX2(int delta);
    // Mystery boxes paid for (or brought from a run) and not opened yet: each opens at the
    // next start if the game ends before its tap.
    int Getboxpending() const;
    void saveboxpending(int delta);

    // Best score: only ever raised.
    int getmuving() const;
    void savemuving(int score);

    // Overwritten values.
    int getsetting() const;
    void savesetting(int value);
    int Getvanchinh() const;
    void Savevanchinh(int value);
    int Getvantron() const;
    void Savevantron(int value);
    int Getvancamap() const;
    void Savevancamap(int value);
    std::string Getvanuser() const;
    void Savevanuser(const std::string& name);
    int GetCharacternvchinh() const;
    void SetCharacternvchinh(int value);
    int GetCharacternvgirl() const;
    void SetCharacternvgirl(int value);
    int GetCharacternvGau() const;
    void SetCharacternvGau(int value);
    std::string Getnowcharacter() const;
    void Setnowcharacter(const std::string& name);

    // Upgrade price for the next purchase at `level`.
    int Getprice(int level) const;

    // A character or board of the shop, by its name: owned or not, and bought.
    bool Owns(std::string_view item) const;
    void MarkOwned(std::string_view item);

    // Pays `price` coins and calls `goods` to write what they buy, as one purchase: both land
    // on disk together, or, with too few coins or no price at all, nothing is touched. Says
    // whether it was bought.
    template <class Goods>
    bool TryBuy(int price, Goods&& goods) {
        if (!CanPay(price)) return false;
        OnePurchase purchase(*this);
        savecoin(-price);
        goods();
        return true;
    }
    bool CanPay(int price) const;

    // Writes a saved key by name as the game itself would, an integer or a string by the
    // key's type (automation sets up a returning or rich player with it). Returns what is
    // wrong, an unknown key or a value of the wrong type, or "" when written.
    std::string WriteKey(std::string_view key, std::string_view value);

    // While one lives, the setters only write and the store is saved once when the last one
    // ends: a purchase's coins and its goods land on disk together or not at all.
    class OnePurchase {
    public:
        explicit OnePurchase(managerdata& data);
        ~OnePurchase();
        OnePurchase(const OnePurchase&) = delete;
        OnePurchase& operator=(const OnePurchase&) = delete;

    private:
        managerdata& data_;
    };

private:
    int heldSaves_ = 0;  // purchases under way; their setters leave the save to the purchase

    Store* store() const;
    int ReadInt(std::string_view key) const;
    std::string ReadString(std::string_view key) const;
    bool Has(std::string_view key) const;
    void Save();
    void SaveUnlessHeld();
    void WriteInt(std::string_view key, int value);
    void AddTo(std::string_view key, int delta);
    void WriteString(std::string_view key, const std::string& value);
    void WriteMissing(const IntKey& k);
    void WriteMissing(const StringKey& k);
};

}  // namespace sb
