// ---------------------
// Interface class
// ---------------------
class FullEqInterface {

// output signal functions
   public void  outO(int val) {
   System.out.println(
"O: " + val);
   }
   public void  outM(int val) {
   System.out.println(
"M: " + val);
   }
}