#pragma once

// One small board for each mechanic. Vehicles are numbered in the reading order of their fronts.
namespace Vorn::Zoomjam::Boards {

/// The walker is on the road from about 1.4 s to 3.6 s.
inline constexpr char PEDESTRIAN[] = "0,V,0\n"
                                     "P-1-S,CW-V,P-1-F\n"
                                     "0,V,0\n"
                                     "0,C-U-S-V,0\n"
                                     "0,V,0";

/// Closed until 3 s, open until 8 s.
inline constexpr char TIMED_BARRIER[] = "0,V,0\n"
                                        "TL-R-1,V,0\n"
                                        "0,V,0\n"
                                        "0,C-U-S-V,0\n"
                                        "0,V,0";

/// The train starts at 8 s. Car 0 is parked on its rails and car 1 has to cross them.
inline constexpr char TRAIN[] = "0,V,TR-1-N-R-SHOW,V,0\n"
                                "TR-1-S-R-8,V,0,C-U-S-V,TR-1-F\n"
                                "0,V,0,V,0\n"
                                "0,C-U-S-V,0,V,0\n"
                                "0,V,0,V,0";

/// Car 1 is covered. Its neighbours are car 0, which is free, and car 2, which it blocks.
inline constexpr char BLIND_BOX[] = "V,V\n"
                                    "C-U-S-V,C-U-S-BL-V\n"
                                    "V,V\n"
                                    "V,C-U-S-V\n"
                                    "V,V";

/// The bulldozer, vehicle 0, clears the way for car 1.
inline constexpr char OBSTACLE[] = "0,0,O-V,0,0\n"
                                   "0,0,V,0,0\n"
                                   "H,B-R-L-H,X,C-L-R-H,H\n"
                                   "0,0,V,0,0";

/// The barrier starts closed across the lane of cars 1 and 2; car 0 is clear of it.
inline constexpr char MOVE_BARRIER[] = "0,V,0,V\n"
                                       "BR-C-R-3,V,0,C-U-S-V\n"
                                       "0,V,0,V\n"
                                       "0,C-U-S-V,0,V\n"
                                       "0,V,0,C-D-S-V";

/// Thirty seconds, and ten more for car 0.
inline constexpr char TIMER_BOX[] = "C-U-S-T-V,C-U-S-V\n"
                                    "V,V\n"
                                    "---\n"
                                    "30";

/// Only car 1 is in the ambulance's way; car 0 is free and car 2 blocked.
inline constexpr char RESCUE[] = "C-U-S-V,0,0,RA-F-R-V,0\n"
                                 "V,0,0,V,0\n"
                                 "X,H,C-R-S-H,X,H\n"
                                 "V,0,0,C-U-L-V,0\n"
                                 "RA-S-U-V,0,0,V,0";

} // namespace Vorn::Zoomjam::Boards
