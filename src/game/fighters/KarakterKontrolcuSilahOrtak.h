#pragma once
// Names and small display helpers shared by the fighter's weapon, magazine and pickup code.

#include "game/NesneYardimcilari.h"
#include "platform/core/Object.h"

namespace plat {
class Image;
}  // namespace plat

namespace game::silah_ortak {

inline constexpr const char* kSniper = "SM_Wep_Sniper_01";
inline constexpr const char* kTufek = "SM_Wep_Rifle_Assault_01";
inline constexpr const char* kBalta = "SM_Wep_Fireaxe_01";
inline constexpr const char* kBomba = "SM_Wep_Grenade_01";
inline constexpr const char* kPompali = "SM_Wep_Shotgun_01";
inline constexpr const char* kTabanca = "SM_Wep_Pistol_Revolver_01";
inline constexpr const char* kAgirTabanca = "SM_Wep_Pistol_Heavy_01";
inline constexpr const char* kKucukTabanca = "SM_Wep_Revolver_Snub_01";
inline constexpr const char* kYumruk = "Yumruk";

// Switches an effect object on and plays its particles from the start.
void EfektOynat(plat::Object* o);
// Plays the object's particles from the start, leaving the object as it is.
void ParcacikYenidenBaslat(plat::Object* o);
void AlfaYaz(plat::Image* i, float alfa);

template <class T>
T* Bilesen(plat::Object* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace game::silah_ortak
