/*
 * Declares the sound names, the component that holds a clip for them, and a free function that
 * lets other code play a sound by name alone. Callers need no reference to the component, because
 * it is reached through the static `instance`.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace Engine {
struct AudioClip;
class AudioSource;
}  // namespace Engine

namespace Velt {

// `BACKGROUND` and `LANDING` start the same music. A new name needs a case in
// `SoundManager::PlaySound`, and a clip field if no present clip fits.
enum class SoundName {
    BACKGROUND,
    HEHE,
    MOSQUITO,
    WALK,
    SLAP,
    SUCK,
    LANDING,
    MUSIC_COMBAT,
    BUTTON_CLICK,
    JACKPOT,
    LOSE,
    PURCHASE,
    SHIELD_BOOSTER,
    SLOT_MACHINE,
    SPEED_BOOSTER,
    STEALTH_BOOSTER,
    UPGRADE_SKILL,
    WIN
};

/// Plays the music on one source, and the buzz with all other sounds over it on another.
class SoundManager : public Engine::Component {
public:
    static inline Ref<SoundManager> instance;
    static void Describe(Engine::TypeBuilder<SoundManager>& type);

    void PlaySound(SoundName name);
    /// Brings back the buzz.
    void ResetSound();

    // Shared by the buzz and all effects, so its clip and loop flag depend on the latest call.
    Ref<Engine::AudioSource> soundSource;
    // Holds one looping clip at a time: combat music replaces the background, and the other way
    // round.
    Ref<Engine::AudioSource> musicSource;
    Asset<Engine::AudioClip> bgSound;
    Asset<Engine::AudioClip> heheSound;
    Asset<Engine::AudioClip> mosquitoSound;
    Asset<Engine::AudioClip> walkSound;
    Asset<Engine::AudioClip> slapSound;
    Asset<Engine::AudioClip> suckSound;
    Asset<Engine::AudioClip> combatSound;
    Asset<Engine::AudioClip> buttonSound;
    Asset<Engine::AudioClip> jackpotSound;
    Asset<Engine::AudioClip> loseSound;
    Asset<Engine::AudioClip> purchaseSound;
    Asset<Engine::AudioClip> shieldSound;
    Asset<Engine::AudioClip> slotMachineSound;
    Asset<Engine::AudioClip> speedBoostSound;
    Asset<Engine::AudioClip> stealthBoostSound;
    Asset<Engine::AudioClip> upgradeSkillSound;
    Asset<Engine::AudioClip> winSound;

private:
    void OnCreated() override;
    void PlayOnce(const Asset<Engine::AudioClip>& clip, bool keepLooping = false);
};

/// Plays through the scene's sound manager.
inline void PlaySound(SoundName name) {
    // Requires a created manager, as `instance` is used without a test.
    SoundManager::instance->PlaySound(name);
}

}  // namespace Velt
